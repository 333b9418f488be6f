#include "workbench/configuration.h"

#include <array>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven {
namespace {

[[noreturn]] void RefuseFolder(const ProjectDirectory& directory, const QString& projectName,
                               const QString& folder, const QString& file) {
    // The folders on lines of their own, where a message box doesn't break them.
    throw Error(QString("The files of %1 lie outside the project directory, where the same names "
                        "may belong to another project.\nTheir folder: %2\nThe project "
                        "directory: %3\nCopy the project and its inputs into the project "
                        "directory, or make their folder the project directory under Options. "
                        "\"... Project From Disk\" in an Execution menu runs a project where it "
                        "lies.")
                    .arg(TrimRight(projectName), directory.Resolve(folder), directory.Folder()),
                file);
}

/// A name can't hold a double quote, so a path in them is one that was pasted or quoted for a
/// shell.
QString Unquoted(const QString& path) {
    const QString trimmed = TrimRight(path);
    const bool quoted = trimmed.size() > 1 && trimmed.startsWith('"') && trimmed.endsWith('"');
    return quoted ? trimmed.mid(1, trimmed.size() - 2) : trimmed;
}

}  // namespace

ProjectDirectory::ProjectDirectory(const AppConfig& config, QString startFolder)
    : config_(config), startFolder_(std::move(startFolder)) {}

QString ProjectDirectory::Resolve(const QString& path) const {
    return AbsolutePathFrom(startFolder_, Unquoted(path));
}

QString ProjectDirectory::PathOf(const QString& name) const {
    return FullPath(Folder(), Unquoted(name));
}

QString ProjectDirectory::CommandLineProject(const QString& argument) const {
    const QString path = Unquoted(argument);
    const QString fromStart = Resolve(path);
    const bool bare = SplitPath(path).Directory.isEmpty();
    return bare && !FileExists(fromStart) ? PathOf(path) : fromStart;
}

QString ProjectDirectory::NameFor(const QString& typed) const {
    return NameOf(PathOf(typed)).value_or(Unquoted(typed));
}

std::optional<QString> ProjectDirectory::NameIn(const QString& folder, const QString& path) const {
    return NameBelow(Resolve(folder), Resolve(path));
}

void ProjectDirectory::RequireHolds(const QString& projectName, const QString& folder) const {
    if (!SameFile(Resolve(folder), Folder())) {
        RefuseFolder(*this, projectName, folder, {});
    }
}

void ProjectDirectory::RequireHolds(const QString& path) const {
    // The file that the project directory knows by that name, which may be a link to this one.
    // It is compared as it will be opened: ".." after a link leaves the folder that the link leads
    // to, where Resolve would leave the link's own folder.
    const auto [folder, name] = SplitPath(Unquoted(path));
    if (!SameFile(FullPath(startFolder_, Unquoted(path)), JoinPath(Folder(), name))) {
        RefuseFolder(*this, name, folder, Resolve(path));
    }
}

void ProjectDirectory::RequireTypedWorkingDir(const QString& typedFolder) const {
    if (!SameFile(Resolve(typedFolder), Folder())) {
        throw Error(QString("The working directory %1 is not the project directory %2, in which "
                            "projects are saved, edited and run. Type the project directory there, "
                            "or make %1 the project directory under Options.")
                        .arg(Resolve(typedFolder), Folder()));
    }
}

}  // namespace lorven

namespace lorven::Misc1 {
namespace {

struct Key {
    const char* Name;
    QString AppConfig::*Member;
};

constexpr auto kKeys = std::to_array<Key>({
    {"projdir", &AppConfig::ProjDir},
    {"reguser", &AppConfig::RegUser},
    {"affliation", &AppConfig::Affliation},
    {"address", &AppConfig::Address},
    {"email", &AppConfig::Email},
    {"associate", &AppConfig::Associate},
});

/// A file edited by hand may have up to this many characters in front of a key.
constexpr qsizetype kLongestKeyIndent = 8;

const Key* KeyOf(const QString& line) {
    // An exact key goes first, or the value of "email=myaddress" would pass for a key.
    for (const Key& key : kKeys) {
        if (line.section('=', 0, 0) == key.Name) {
            return &key;
        }
    }
    for (const Key& key : kKeys) {
        if (const qsizetype start = line.indexOf(key.Name);
            start >= 0 && start <= kLongestKeyIndent) {
            return &key;
        }
    }
    return nullptr;
}

}  // namespace

AppConfig ReadConfigFile(const QString& path) {
    AppConfig config;
    for (const QString& line : ReadLines(path)) {
        if (const Key* key = KeyOf(line)) {
            config.*key->Member = TrimLeft(line.mid(line.indexOf('=') + 1));
        }
    }
    return config;
}

void WriteConfigFile(const QString& path, const AppConfig& config) {
    QStringList lines;
    for (const Key& key : kKeys) {
        lines << key.Name + ('=' + config.*key.Member);
    }
    WriteLines(path, lines);
}

}  // namespace lorven::Misc1
