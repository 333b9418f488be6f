#include "analysis/windows/batches.h"

#include "analysis/windows/base_projects.h"
#include "editors/windows/file_requests.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven {

void RunBatch(Workbench& bench, const std::function<BatchDriver()>& plan) {
    bench.Batches().RefuseWhileRunning();
    if (!ExecRun::SaveBaseProjects(bench)) {
        return;
    }
    // What was saved is shown before the plan is taken from the windows.
    const BatchDriver driver = plan();
    FileStamps readFrom;
    const BaseProjects base = ExecRun::ReadBaseProjects(bench, &readFrom);
    const auto chooseResultFile = [&](QString& name, const QString& extension) {
        const std::optional<QString> path =
            fileio::FileSave(bench.Prompt(), JoinPath(base.ProjectDir, "output"), name, extension);
        // The base was read before the dialog, while which another program may have written it:
        // the runs would take what the windows no longer show.
        if (const auto changed = std::ranges::find_if(readFrom, &FileStamp::Changed);
            changed != readFrom.end()) {
            throw Error(WithHostSeparators(changed->Path()) +
                        " has changed while the result file was chosen, so the run was not "
                        "started. Run again to take the file as it is now.");
        }
        name = path.value_or(name);
        return path && !path->isEmpty();
    };
    bench.Batches().Run(base, bench.State.DebugMode, chooseResultFile, driver);
}

void RunBatch(Workbench& bench, const BatchDriver& driver) {
    RunBatch(bench, [&driver] { return driver; });
}

}  // namespace lorven
