#include "platform/os/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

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

Error WriteFailure(const QFileDevice& file, const QString& path) {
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

void RemoveFilesAsNamed(const QStringList& paths) {
    for (const QString& path : paths) {
        const auto [folder, name] = SplitPath(path);
        RemoveHostFile(JoinPath(HostPath(folder), name), path);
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
