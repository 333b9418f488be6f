#pragma once

#include "editors/windows/project_window.h"

namespace lorven {

/// Shows the open source-area project, and leads to its input editor and to its run.
class KzProjectEditor : public ProjectWindow {
public:
    static constexpr const char* kName = "frmEditKZPrj";

    explicit KzProjectEditor(Workbench& bench);

private:
    QLayout* MakeFileRows();
    QLayout* MakeActions();
    void EditInput();
    void BrowseKzInput();

    KzProject& project_;
};

}  // namespace lorven
