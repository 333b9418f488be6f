#pragma once

#include "engine/batch_run_control.h"
#include "platform/ui/child_window.h"

namespace lorven {

/// Shows how a batch is getting on, from its first run on. Its button cancels the batch, and so
/// does unloading it.
class ProgressWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmUNCrun";

    /// `control` must live until the window is unloaded.
    ProgressWindow(Desktop& desktop, BatchRunControl& control);

protected:
    void OnUnload() override;

private:
    BatchRunControl& control_;
};

}  // namespace lorven
