#include "platform/os/files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#ifdef Q_OS_WIN
#include <filesystem>
#else
#include <dirent.h>
#endif

#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven {
namespace {

bool FitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QByteArray EncodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += EncodeLine(line).replace('\r', ' ').replace('\n', ' ') + "\r\n";
    }
    return bytes;
}

/// The first folder on the way to the file that isn't there; nothing when the file's own folder
/// is there.
std::optional<QFileInfo> MissingFolderOf(const QString& path) {
    QFileInfo folder(QFileInfo(HostPath(path)).path());
    if (folder.exists()) {
        return std::nullopt;
    }
    for (QFileInfo above(folder.path()); !above.exists() && above.filePath() != folder.filePath();
         above.setFile(above.path())) {
        folder = above;
    }
    return folder;
}

Error WriteFailure(const QFileDevice& file, const QString& path) {
    // The system says that there is no such file, which is the one that the user wants to make.
    if (const std::optional<QFileInfo> missing = MissingFolderOf(path)) {
        return Error(QString("Can't write the file, as the folder \"%1\" is missing from %2")
                         .arg(missing->fileName(), WithHostSeparators(missing->path())),
                     path);
    }
    return Error("Can't write the file: " + file.errorString(), path);
}

/// Writes the bytes and flushes them: without the flush, a full disk would go unnoticed for
/// anything that fits Qt's buffer. A write that the disk cuts short comes without a reason, so
/// what is left is tried once more; then the system says what is wrong.
bool WriteAll(QFileDevice& file, QByteArrayView bytes) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written < 0) {
            return false;
        }
        bytes = bytes.sliced(written);
        if (bytes.isEmpty() && file.flush()) {
            return true;
        }
    }
    return false;
}

void OpenAndWrite(QFileDevice& file, QIODevice::OpenMode mode, const QByteArray& bytes,
                  const QString& path) {
    if (!file.open(mode) || !WriteAll(file, bytes)) {
        throw WriteFailure(file, path);
    }
}

/// Whether a name in a folder is one of `names` in some letter case. Most are plain ASCII, for
/// which that is decided without decoding them.
class SpellingsOf {
public:
    explicit SpellingsOf(const QStringList& names) : names_(names) {
        for (const QString& name : names) {
            ascii_ &= std::ranges::all_of(name, [](QChar c) { return c.unicode() < 0x80; });
            encoded_ << name.toLatin1();
        }
    }

    bool Include(const QString& entry) const {
        return std::ranges::any_of(names_,
                                   [&](const QString& name) { return SameName(name, entry); });
    }

    bool Include(std::string_view entry) const {
        const bool asciiEntry =
            std::ranges::all_of(entry, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii_ || !asciiEntry) {
            return Include(QFile::decodeName(QByteArray(entry.data(), std::ssize(entry))));
        }
        return std::ranges::any_of(encoded_, [&](const QByteArray& name) {
            return std::cmp_equal(name.size(), entry.size()) &&
                   qstrnicmp(name.constData(), entry.data(), name.size()) == 0;
        });
    }

private:
    QStringList names_;
    QList<QByteArray> encoded_;
    bool ascii_ = true;
};

/// Calls `take` with every name in the folder that is among `names`. Unlike QDir's list, this
/// doesn't look at each entry, nor decode it: in a folder of thousands of results that would cost
/// more than the model run that asked.
void ForEachEntry(const QString& folder, const SpellingsOf& names,
                  const std::function<void(const QString&)>& take) {
    const QString start = folder.isEmpty() ? "." : folder;
#ifdef Q_OS_WIN
    std::error_code failure;
    std::filesystem::directory_iterator entry(start.toStdWString(), failure);
    for (; !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        const QString name = QString::fromStdWString(entry->path().filename().native());
        if (names.Include(name)) {
            take(name);
        }
    }
#else
    DIR* listing = opendir(QFile::encodeName(start).constData());
    if (!listing) {
        return;
    }
    QByteArrayList found;
    while (const dirent* entry = readdir(listing)) {
        if (names.Include(std::string_view(entry->d_name))) {
            found << entry->d_name;
        }
    }
    closedir(listing);
    for (const QByteArray& name : found) {
        take(QFile::decodeName(name));
    }
#endif
}

void RemoveHostFile(const QString& hostPath, const QString& path) {
    QFile file(hostPath);
    if (QFileInfo(file).isFile() && !file.remove()) {
        throw Error("Can't remove the file: " + file.errorString(), path);
    }
}

}  // namespace

QString DecodeLine(QByteArrayView bytes) {
    const QString asUtf8 = QString::fromUtf8(bytes);
    const bool isWideUtf8 = !FitsLatin1(asUtf8) && asUtf8.toUtf8() == bytes;
    return isWideUtf8 ? asUtf8 : QString::fromLatin1(bytes);
}

QByteArray EncodeLine(const QString& line) {
    return FitsLatin1(line) ? line.toLatin1() : line.toUtf8();
}

InputFile::InputFile(const QString& path) : path_(path), file_(HostPath(path)) {
    // A device or a pipe might never end.
    if (!QFileInfo(file_).isFile()) {
        throw Error("There is no such file.", path);
    }
    if (!file_.open(QIODevice::ReadOnly)) {
        Fail();
    }
}

QByteArray InputFile::Checked(QByteArray bytes) const {
    if (file_.error() != QFile::NoError) {
        Fail();
    }
    return bytes;
}

void InputFile::Fail() const {
    throw Error("Can't read the file: " + file_.errorString(), path_);
}

QByteArray ReadFile(const QString& path) {
    return InputFile(path).ReadRest();
}

void WriteFile(const QString& path, const QByteArray& bytes, WriteMode mode) {
    if (mode == WriteMode::Plain) {
        // The old bytes are written over and the rest cut off, rather than the file emptied
        // first: for a file emptied and written again, the file system may put the data on the
        // disk before it closes, which costs a batch more than its model runs do.
        QFile file(HostPathForWriting(path));
        OpenAndWrite(file, QIODevice::ReadWrite, bytes, path);
        if (!file.resize(bytes.size())) {
            throw WriteFailure(file, path);
        }
        return;
    }
    QSaveFile file(HostPathForWriting(path));
    OpenAndWrite(file, QIODevice::WriteOnly, bytes, path);
    if (!file.commit()) {
        throw WriteFailure(file, path);
    }
}

void WriteLines(const QString& path, const QStringList& lines, WriteMode mode) {
    WriteFile(path, EncodeLines(lines), mode);
}

void AppendLines(const QString& path, const QStringList& lines) {
    QFile file(HostPathForWriting(path));
    if (!file.open(QIODevice::Append)) {
        throw WriteFailure(file, path);
    }
    // Half a line would be taken for a row, and the next row would run on from it.
    const qint64 whole = file.size();
    if (!WriteAll(file, EncodeLines(lines))) {
        const Error failure = WriteFailure(file, path);
        file.close();
        QFile::resize(file.fileName(), whole);
        throw failure;
    }
}

void RemoveFile(const QString& path) {
    RemoveHostFile(HostPath(path), path);
}

void RemoveEverySpelling(const QStringList& paths) {
    QMap<QString, QStringList> namesInFolder;
    for (const QString& path : paths) {
        const auto [folder, name] = SplitPath(path);
        namesInFolder[folder] << name;
    }
    for (auto names = namesInFolder.cbegin(); names != namesInFolder.cend(); ++names) {
        const QString& folder = names.key();
        const QString hostFolder = HostPath(folder);
        ForEachEntry(hostFolder, SpellingsOf(names.value()), [&](const QString& name) {
            RemoveHostFile(JoinPath(hostFolder, name), JoinPath(folder, name));
        });
    }
}

bool FileExists(const QString& path) {
    return FileSize(path).has_value();
}

std::optional<qint64> FileSize(const QString& path) {
    const QFileInfo info(HostPath(path));
    return info.isFile() ? std::optional(info.size()) : std::nullopt;
}

void SetCurrentFolder(const QString& folder) {
    if (!folder.isEmpty()) {
        QDir::setCurrent(HostPath(folder));
    }
}

}  // namespace lorven
