#pragma once

#include <QString>
#include <optional>

namespace lorven {

inline constexpr const char* kConfigFileName = "lorven-w.cfg";
inline constexpr const char* kHelpFileName = "lorven-w.hlp";

/// As project directory: the configuration was never filled in.
inline constexpr const char* kNoInstall = "No Install";
/// As project directory: whichever folder is the current one.
inline constexpr const char* kCurrentFolder = ".\\";

/// The settings of lorven-w.cfg. Only the project directory has any effect.
struct AppConfig {
    QString ProjDir;
    QString RegUser;
    QString Affliation;
    QString Address;
    QString Email;
    QString Associate = "0";

    bool operator==(const AppConfig&) const = default;
};

/// The folder that the project directory of a configuration stands for, and the one way in which a
/// path that the user gives (by a dialog, a box, the command line or the configuration) becomes a
/// path of this machine or a name of a project. It knows ".\", links and letter case.
class ProjectDirectory {
public:
    /// A relative setting, such as ".\", lies in `startFolder`, the folder in which the program
    /// started, for as long as it runs: every file dialog moves the current folder.
    ProjectDirectory(const AppConfig& config, QString startFolder);

    /// As configured, and as the project editors show it.
    const QString& Setting() const { return config_.ProjDir; }
    /// The full path of the folder.
    QString Folder() const { return Resolve(Setting()); }
    /// A folder or a file as a full path; a relative one is taken from the start folder. Trailing
    /// blanks and the double quotes around a pasted path are no part of it.
    QString Resolve(const QString& path) const;
    /// The file that a project's name stands for: a relative name lies in the project directory,
    /// a full path stands for itself.
    QString PathOf(const QString& name) const;
    /// The project file that the command line names: a relative path is taken from the start
    /// folder, and a bare name that no file there has is the project directory's.
    QString CommandLineProject(const QString& argument) const;

    /// The name, with "\" separators, under which a project refers to the file at `path`, which
    /// has to lie inside the project directory; nothing when it lies elsewhere.
    std::optional<QString> NameOf(const QString& path) const { return NameIn(Folder(), path); }
    /// The name under which a project refers to the file that the user typed in an editor's box:
    /// relative inside the project directory, and as typed elsewhere, without the quotes and the
    /// trailing blanks, so that a name which leads out of it by ".." still travels with it.
    QString NameFor(const QString& typed) const;
    /// The same for a file inside `folder`, such as the folder in which the calibrator runs.
    std::optional<QString> NameIn(const QString& folder, const QString& path) const;

    /// The names of a project's files are taken in the project directory, and in another folder
    /// they would lead to another project's files. Throws, naming the project and both folders,
    /// unless `folder`, where the project's own files lie, is the project directory.
    void RequireHolds(const QString& projectName, const QString& folder) const;
    /// The same for the project file at `path`, which has to be the one that the project directory
    /// holds under its name.
    void RequireHolds(const QString& path) const;
    /// Throws, naming the folder, unless `typedFolder`, which the user typed as a project's working
    /// directory, is the project directory: the project's files are there, and so is it saved.
    void RequireTypedWorkingDir(const QString& typedFolder) const;

private:
    const AppConfig& config_;
    QString startFolder_;
};

namespace Misc1 {

/// Throws only when the file can't be read; a line without a known key is passed over.
AppConfig ReadConfigFile(const QString& path);
void WriteConfigFile(const QString& path, const AppConfig& config);

}  // namespace Misc1
}  // namespace lorven
