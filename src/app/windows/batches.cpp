/*
 * Starts a batch on its own copy of the two base projects. CopyOfBaseProjects begins with what the
 * workbench remembers and lets an open editor override its project's name and files. RunBatch then
 * hands the copy, a callback that asks for the result file and the driver to the batch runner.
 */
#include "app/windows/batches.h"

#include "app/windows/kz_project_editor.h"
#include "app/windows/project_commands.h"
#include "app/windows/project_editor.h"
#include "platform/os/paths.h"

namespace lorven {
namespace {

BaseProjects CopyOfBaseProjects(const Workbench& bench) {
    // A project whose editor the user has closed since the set-up is still in the project model.
    BaseProjects base{
        .ProjectDir = WithHostSeparators(AbsoluteHostPath(bench.ProjectDir())),
        .KzProjectName = BareFileName(bench.State.LastKzProjectPath),
        .LorvenProjectName = BareFileName(bench.State.LastProjectPath),
        .Model = bench.Model,
        .WaterQuality = bench.Model.OverlandFlow.WqOption == WaterQualityOption::Pesticides};
    if (const auto* editor = bench.Find<KzProjectEditor>()) {
        const OpenKzProject project = editor->Project();
        base.KzProjectName = project.Name;
        base.Model.KzProjectFiles = project.Files;
    }
    if (const auto* editor = bench.Find<ProjectEditor>()) {
        const OpenProject project = editor->Project();
        base.LorvenProjectName = project.Name;
        base.Model.ProjectFiles = project.Files;
        base.WaterQuality = project.WaterQuality;
    }
    return base;
}

}  // namespace

void RunBatch(Workbench& bench, const BatchDriver& driver) {
    const BaseProjects base = CopyOfBaseProjects(bench);
    // The name goes in as the proposal and comes out as the chosen path; on a cancel it stays as
    // it was and the callback returns false. It refers to the local base, so it must not be called
    // once RunBatch has returned.
    const auto chooseResultFile = [&](QString& name, const QString& extension) {
        const std::optional<QString> path =
            fileio::FileSave(bench.Prompt(), JoinPath(base.ProjectDir, "output"), name, extension);
        name = path.value_or(name);
        return path.has_value();
    };
    bench.Batches().Run(base, bench.State.DebugMode, chooseResultFile, driver);
}

}  // namespace lorven
