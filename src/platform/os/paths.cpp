#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "platform/os/error.h"

namespace lorven {
namespace {

QString WithSlashes(QString path) {
    return path.replace('\\', '/');
}

bool IsFullPath(const QString& path) {
    const QString slashed = WithSlashes(path);
    const bool hasDrive = slashed.size() > 2 && slashed[0].isLetter() && slashed.mid(1, 2) == ":/";
    return hasDrive || slashed.startsWith('/');
}

/// What the bytes 80 to 9F stand for in Windows-1252, where Latin-1 has control characters.
constexpr QStringView kWindowsCharacters =
    u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

/// A name from a file was decoded as Latin-1, which keeps its bytes. These are the names that those
/// bytes may stand for, the likeliest first; the last is the name itself.
QStringList Readings(const QString& name) {
    const QByteArray bytes = name.toLatin1();
    QString asWindows = name;
    for (QChar& character : asWindows) {
        if (const qsizetype index = character.unicode() - 0x80;
            index >= 0 && index < kWindowsCharacters.size()) {
            character = kWindowsCharacters[index];
        }
    }
    QStringList readings{asWindows, name};
    if (QString::fromLatin1(bytes) == name && bytes.isValidUtf8()) {
        readings.prepend(QString::fromUtf8(bytes));
    }
    readings.removeDuplicates();
    return readings;
}

/// The names in the folder, in no order. Unlike QDir's list, this one doesn't look at each entry,
/// which in a folder of thousands of results would cost more than the model run that asked.
QStringList Entries(const QString& folder) {
    QStringList entries;
    std::error_code failure;
    std::filesystem::directory_iterator entry(
        QFile::encodeName(folder.isEmpty() ? "." : folder).toStdString(), failure);
    for (; !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
#ifdef Q_OS_WIN
        entries << QString::fromStdWString(entry->path().filename().native());
#else
        entries << QFile::decodeName(QByteArray::fromStdString(entry->path().filename().native()));
#endif
    }
    return entries;
}

/// The entry that stands for one of the readings: one in the same letter case before one in
/// another, and of several the first by name, so that every machine finds the same one.
std::optional<QString> MatchingEntry(const QStringList& entries, const QStringList& readings) {
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        std::optional<QString> found;
        for (const QString& entry : entries) {
            if ((!found || entry < *found) && readings.contains(entry, sensitivity)) {
                found = entry;
            }
        }
        if (found) {
            return found;
        }
    }
    return std::nullopt;
}

/// The entry of `folder` that `name` stands for, or the name for a new one when there is none.
QString EntryFor(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + name)) {
        return name;
    }
    const QStringList readings = Readings(TrimRight(name));
    return MatchingEntry(Entries(folder), readings).value_or(readings.first());
}

/// The deepest folder of the path that exists, or the file itself, and the names below it that
/// aren't there yet, without "." and "..". Each step up is looked at as written, so that ".." after
/// a link leaves the folder that the link leads to, as it does when the file is opened; cleaning
/// the text first would leave the link's own folder.
std::pair<QFileInfo, QStringList> Reach(const QString& path) {
    QString reached = WithSlashes(HostPath(path));
    if (QDir::isRelativePath(reached)) {
        reached = QDir::currentPath() + '/' + reached;
    }
    QStringList below;
    while (!QFileInfo::exists(reached)) {
        const qsizetype cut = reached.lastIndexOf('/');
        const QString above = reached.left(cut <= 0 || reached[cut - 1] == ':' ? cut + 1 : cut);
        if (cut < 0 || above == reached) {
            break;  // A drive that isn't there.
        }
        below.prepend(reached.mid(cut + 1));
        reached = above;
    }
    QStringList names;
    for (const QString& name : below) {
        if (name == ".." && !names.isEmpty() && names.last() != "..") {
            names.removeLast();
        } else if (!name.isEmpty() && name != ".") {
            names << name;
        }
    }
    return {QFileInfo(reached), names};
}

}  // namespace

QString TrimLeft(QStringView text) {
    while (text.startsWith(' ')) {
        text = text.mid(1);
    }
    return text.toString();
}

QString TrimRight(QStringView text) {
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    return text.toString();
}

QString WithHostSeparators(QString path) {
    return QDir::toNativeSeparators(WithSlashes(std::move(path)));
}

QString JoinPath(const QString& folder, const QString& name) {
    QString path = WithSlashes(folder);
    QString rest = WithSlashes(name);
    if (!path.isEmpty() && !path.endsWith('/')) {
        path += '/';
    }
    if (rest.startsWith('/')) {
        rest.remove(0, 1);
    }
    return WithHostSeparators(path + rest);
}

QString FullPath(const QString& folder, const QString& name) {
    return IsFullPath(name) ? WithHostSeparators(name) : JoinPath(folder, name);
}

QString AbsolutePathFrom(const QString& folder, const QString& path) {
    const QString full = IsFullPath(path) ? path : WithSlashes(folder) + '/' + WithSlashes(path);
    // ".." after a link leaves the folder that the link leads to, as the host reads it.
    if (WithSlashes(full).split('/').contains("..")) {
        return WithHostSeparators(AbsoluteHostPath(full));
    }
    return WithHostSeparators(QDir::cleanPath(WithSlashes(full)));
}

QString BareFileName(const QString& path) {
    return SplitPath(path).FileName;
}

PathParts SplitPath(const QString& path) {
    const qsizetype nameStart = WithSlashes(path).lastIndexOf('/') + 1;
    return {path.left(nameStart), TrimRight(path.mid(nameStart))};
}

std::optional<QString> NameBelow(const QString& folder, const QString& path) {
    // The folders that hold the path, nearest first, each compared as the file that it is: text
    // would miss a link to the folder, and a folder that an "inputs" of its own lies within.
    const FileTarget target(folder);
    QStringList names;
    QString above = QDir::cleanPath(WithSlashes(TrimRight(path)));
    for (qsizetype cut = above.lastIndexOf('/'); cut > 0 || (cut == 0 && above.size() > 1);
         cut = above.lastIndexOf('/')) {
        names.prepend(above.mid(cut + 1));
        above = cut == 0 ? QString('/') : above.left(cut);
        if (above.endsWith(':')) {
            above += '/';
        }
        if (FileTarget(above) == target) {
            return names.join('\\');
        }
    }
    return std::nullopt;
}

QString HostPath(const QString& path) {
    const QString exact = WithSlashes(TrimRight(path));
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    QString found;
    for (const QString& name : exact.split('/')) {
        found += (name.isEmpty() ? name : EntryFor(found, name)) + '/';
    }
    found.chop(1);
    return found;
}

QString AbsoluteHostPath(const QString& path) {
    const QString hostPath = HostPath(path);
    if (!WithSlashes(hostPath).split('/').contains("..")) {
        return QFileInfo(hostPath).absoluteFilePath();
    }
    // Cleaning the text would take ".." after a link back to the link's own folder.
    const auto [reached, names] = Reach(hostPath);
    QString full = reached.exists() ? reached.canonicalFilePath() : reached.filePath();
    for (const QString& name : names) {
        full += (full.endsWith('/') ? "" : "/") + name;
    }
    return full;
}

bool SameName(QStringView first, QStringView second) {
    return TrimRight(first).compare(TrimRight(second), Qt::CaseInsensitive) == 0;
}

bool SameFile(const QString& first, const QString& second) {
    return FileTarget(first) == FileTarget(second);
}

FileTarget::FileTarget(const QString& path) {
    std::tie(reached_, names_) = Reach(path);
}

bool FileTarget::operator==(const FileTarget& other) const {
    // QFileInfo compares what exists through its links, in the letter case of the file system;
    // it would take any two that don't exist for one.
    const bool sameReached = reached_.exists()
                                 ? reached_ == other.reached_
                                 : SameName(reached_.filePath(), other.reached_.filePath());
    return sameReached && std::ranges::equal(names_, other.names_, SameName);
}

QString HostPathForWriting(const QString& path) {
    const QString hostPath = HostPath(path);
    const QString name = BareFileName(hostPath);
    const bool portable = std::none_of(name.begin(), name.end(), [](QChar character) {
        return character < ' ' || QStringView(u"*?<>|\"").contains(character);
    });
    if (!portable && !QFileInfo::exists(hostPath)) {
        throw Error("A file name can't hold any of * ? < > | \" or a control character.", path);
    }
    return hostPath;
}

}  // namespace lorven
