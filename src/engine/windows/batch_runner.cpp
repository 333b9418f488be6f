#include "engine/windows/batch_runner.h"

#include <QScopeGuard>

#include "engine/windows/progress_window.h"
#include "platform/os/error.h"

namespace lorven {

void BatchRunner::RefuseWhileRunning() const {
    if (running_) {
        throw Error("Simulations are already running. Wait until they end, or cancel them.");
    }
}

void BatchRunner::Run(const BaseProjects& base, bool debugMode,
                      const ResultFileChooser& chooseResultFile, const BatchDriver& driver) {
    RefuseWhileRunning();
    BatchRunControl control;
    running_ = true;
    const QScopeGuard end([this] {
        desktop_.Unload(ProgressWindow::kName);
        running_ = false;
        desktop_.LookAtShownFiles();
    });
    desktop_.LoadHidden<ProgressWindow>(desktop_, control);
    // A driver starts its runs once it has begun a result file, which a window may show.
    QObject::connect(&control, &BatchRunControl::RunsStarted, &desktop_,
                     [this] { desktop_.LookAtShownFiles(); });
    driver({base, debugMode, control, random_, chooseResultFile});
}

}  // namespace lorven
