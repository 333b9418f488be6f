#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Shows the program's title and version. Enter and Esc close it.
class AboutWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmAbout";

    explicit AboutWindow(Workbench& bench);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lorven
