#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Joins the menu items that belong to no analysis: File, the runs, the viewers and plots, Options,
/// Help and the two global analyses.
void AttachShellMenus(Workbench& bench);

/// Shows the main window with its splash, reads or asks for the configuration, and opens the
/// project that the command line names.
void StartUp(Workbench& bench, const QStringList& arguments);

}  // namespace lorven
