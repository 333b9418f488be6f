#pragma once

#include <QString>

namespace lorven {

inline constexpr const char* kMainWindowName = "Lorven Windows Editor";

/// "Version 1.2.3"
QString VersionText();
/// "Lorven Windows Editor (v 1. 2. 3)"
QString MainWindowCaption();

}  // namespace lorven
