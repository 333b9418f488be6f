#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

/// The entry of `folder` that `name` stands for, or the name itself when there is none.
QString EntryFor(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + name)) {
        return name;
    }
    const QString wanted = TrimRight(name);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.contains(wanted)) {
        return wanted;
    }
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
        return entry.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return match == entries.end() ? wanted : *match;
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

QString BareFileName(const QString& path) {
    return SplitPath(path).FileName;
}

PathParts SplitPath(const QString& path) {
    const qsizetype nameStart = WithSlashes(path).lastIndexOf('/') + 1;
    return {path.left(nameStart), TrimRight(path.mid(nameStart))};
}

std::optional<QString> NameInside(const QString& folder, const QString& path) {
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    // Cleaning resolves "..", so a path can't pass by merely starting with the folder.
    const auto clean = [](const QString& text) {
        return QDir::cleanPath(IsFullPath(text) ? WithSlashes(text)
                                                : QDir::currentPath() + '/' + WithSlashes(text));
    };
    QString prefix = clean(TrimRight(folder));
    if (!prefix.endsWith('/')) {
        prefix += '/';
    }
    const QString cleanPath = clean(path);
    if (!cleanPath.startsWith(prefix)) {
        return std::nullopt;
    }
    return cleanPath.mid(prefix.size()).replace('/', '\\');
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
    return QFileInfo(HostPath(path)).absoluteFilePath();
}

bool SameFile(const QString& first, const QString& second) {
    const auto resolve = [](const QString& path) {
        const QFileInfo file(HostPath(path));
        return file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
    };
    return resolve(first).compare(resolve(second), Qt::CaseInsensitive) == 0;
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
