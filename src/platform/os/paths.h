#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <optional>

// Names inside projects use "\", full paths use the host's separator, and both may end in blanks.
// Every function here accepts either separator.
namespace lorven {

/// The text without the blanks at its start.
QString TrimLeft(QStringView text);
/// The text without the blanks at its end.
QString TrimRight(QStringView text);

/// The path with the host's separator throughout, as full paths are shown to the user.
QString WithHostSeparators(QString path);

/// `name` below `folder`, with the host's separators.
QString JoinPath(const QString& folder, const QString& name);

/// Like JoinPath, except that a name which is a full path already stands for itself.
QString FullPath(const QString& folder, const QString& name);

/// The path as a full one, with the host's separators and without "." and "..", which after a link
/// leaves the folder that the link leads to. A relative path, such as ".\", is taken from
/// `folder`, wherever the current folder has moved since.
QString AbsolutePathFrom(const QString& folder, const QString& path);

/// The text after the last separator, without trailing blanks.
QString BareFileName(const QString& path);

struct PathParts {
    QString Directory;  ///< Up to and including the last separator; empty without one.
    QString FileName;
};
PathParts SplitPath(const QString& path);

/// The name, with "\" separators, of the full `path` below the full `folder`, which it may reach
/// through a link or in another letter case; nothing when it lies elsewhere. Only ProjectDirectory
/// calls this, which knows what a relative path is taken from.
std::optional<QString> NameBelow(const QString& folder, const QString& path);

/// The path under which the host knows a file: trailing blanks are dropped, and a name that
/// doesn't exist as written is looked for in another letter case, and with its bytes read as UTF-8
/// or Windows-1252.
QString HostPath(const QString& path);

/// HostPath as a full path, which stays right when the current folder changes.
QString AbsoluteHostPath(const QString& path);

/// Whether two names stand for one entry of a folder: the blanks at their end are no part of them,
/// and HostPath finds a name in another letter case.
bool SameName(QStringView first, QStringView second);

/// True when both paths lead to one file, or will once it is written: by a link, by ".." out of a
/// link, in another letter case or with trailing blanks.
bool SameFile(const QString& first, const QString& second);

/// Where a path leads, found once for comparing it with many others. It is the deepest folder of
/// the path that exists, or the file itself, as the host reaches it, and the names below that
/// aren't there yet: those lead to one file by the rule of SameName.
class FileTarget {
public:
    explicit FileTarget(const QString& path);
    /// As SameFile.
    bool operator==(const FileTarget& other) const;

private:
    QFileInfo reached_;
    QStringList names_;
};

/// HostPath for a file that is about to be written. Throws rather than let a file be created
/// whose name could not travel to another machine, such as "*.prj".
QString HostPathForWriting(const QString& path);

}  // namespace lorven
