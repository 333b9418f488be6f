#pragma once

#include <QString>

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

/// The folder that the project directory of a configuration stands for.
class ProjectDirectory {
public:
    /// A relative setting, such as ".\", lies in `startFolder`, the folder in which the program
    /// started, for as long as it runs: every file dialog moves the current folder.
    ProjectDirectory(const AppConfig& config, QString startFolder);

    /// As configured, and as the project editors show it.
    const QString& Setting() const { return config_.ProjDir; }
    /// The full path of the folder.
    QString Folder() const { return Resolve(Setting()); }
    /// A folder or a file as a full path; a relative one is taken from the start folder.
    QString Resolve(const QString& path) const;

    /// The names of a project's files are taken in the project directory, and in another folder
    /// they would lead to another project's files. Throws, naming the project and both folders,
    /// unless `folder`, where the project's own files lie, is the project directory.
    void RequireHolds(const QString& projectName, const QString& folder) const;
    /// The same for the project file at `path`, which has to be the one that the project directory
    /// holds under its name.
    void RequireHolds(const QString& path) const;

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
