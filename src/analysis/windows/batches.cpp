#include "analysis/windows/batches.h"

#include "analysis/windows/base_projects.h"
#include "editors/windows/file_requests.h"
#include "platform/os/paths.h"

namespace lorven {

void RunBatch(Workbench& bench, const std::function<BatchDriver()>& plan) {
    bench.Batches().RefuseWhileRunning();
    if (!ExecRun::SaveBaseProjects(bench)) {
        return;
    }
    // What was saved is shown before the plan is taken from the windows.
    const BatchDriver driver = plan();
    const BaseProjects base = ExecRun::ReadBaseProjects(bench);
    const auto chooseResultFile = [&](QString& name, const QString& extension) {
        const std::optional<QString> path =
            fileio::FileSave(bench.Prompt(), JoinPath(base.ProjectDir, "output"), name, extension);
        name = path.value_or(name);
        return path && !path->isEmpty();
    };
    bench.Batches().Run(base, bench.State.DebugMode, chooseResultFile, driver);
}

void RunBatch(Workbench& bench, const BatchDriver& driver) {
    RunBatch(bench, [&driver] { return driver; });
}

}  // namespace lorven
