#pragma once

#include "editors/launch_file.h"
#include "workbench/windows/workbench.h"

// Each launcher writes tempbat.bat and starts it in a console, without waiting for the model.
namespace lorven::Misc1 {

/// Save the open project first, and start nothing when a read or a save fails or is declined. The
/// project's `editor`, which may be null, is hidden when it holds no project.
void RunLorvCurrentProject(Workbench& bench, QWidget* editor);
void RunKzCurrentProject(Workbench& bench, QWidget* editor);

/// Asks for one project, and runs it with the model that lies in its folder.
void RunProjectFromDisk(Workbench& bench, ExternalModel model);
/// The same for up to 25 projects, one after another.
void RunBatchFromDisk(Workbench& bench, ExternalModel model);

}  // namespace lorven::Misc1
