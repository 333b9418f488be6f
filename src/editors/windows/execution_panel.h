#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// The three launchers of the filter-strip model, as buttons.
class ExecutionPanel : public ChildWindow {
public:
    static constexpr const char* kName = "frmExec";

    explicit ExecutionPanel(Workbench& bench);
};

/// Joins the items of the two Execution menus.
void AttachLaunchers(Workbench& bench);

}  // namespace lorven
