#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Greets the user at the start. A key or a click unloads it.
class SplashWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmSplash";

    explicit SplashWindow(Workbench& bench);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace lorven
