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

namespace Misc1 {

/// Throws only when the file can't be read; a line without a known key is passed over.
AppConfig ReadConfigFile(const QString& path);
void WriteConfigFile(const QString& path, const AppConfig& config);

}  // namespace Misc1
}  // namespace lorven
