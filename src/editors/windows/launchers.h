#pragma once

#include "editors/launch_file.h"
#include "workbench/windows/workbench.h"

// Each launcher writes tempbat.bat and starts it in a console, without waiting for the model.
namespace lorven {
namespace Misc1 {

/// Save the open project first, and start nothing when that fails.
void RunLorvCurrentProject(Workbench& bench);
void RunKzCurrentProject(Workbench& bench);

/// Asks for one project, and runs it with the model that lies in its folder.
void RunProjectFromDisk(Workbench& bench, ExternalModel model);
/// The same for up to 25 projects, one after another.
void RunBatchFromDisk(Workbench& bench, ExternalModel model);

}  // namespace Misc1

/// The three launchers of the filter-strip model, as buttons.
class ExecutionPanel : public ChildWindow {
public:
    static constexpr const char* kName = "frmExec";

    explicit ExecutionPanel(Workbench& bench);
};

/// Joins the items of the two Execution menus.
void AttachLaunchers(Workbench& bench);

}  // namespace lorven
