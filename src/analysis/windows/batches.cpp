#include "analysis/windows/batches.h"

#include "analysis/windows/base_projects.h"
#include "editors/windows/file_requests.h"
#include "platform/os/paths.h"

namespace lorven {

void RunBatch(Workbench& bench, const BatchDriver& driver) {
    bench.Batches().RefuseWhileRunning();
    const BaseProjects base = ExecRun::ReadBaseProjects(bench);
    const auto chooseResultFile = [&](QString& name, const QString& extension) {
        const std::optional<QString> path =
            fileio::FileSave(bench.Prompt(), JoinPath(base.ProjectDir, "output"), name, extension);
        name = path.value_or(name);
        return path && !path->isEmpty();
    };
    bench.Batches().Run(base, bench.State.DebugMode, chooseResultFile, driver);
}

}  // namespace lorven
