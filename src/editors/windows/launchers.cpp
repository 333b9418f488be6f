#include "editors/windows/launchers.h"

#include "editors/windows/kz_input_editor.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/ui/console_window.h"
#include "project/project_names.h"
#include "project/text_file.h"

namespace lorven {
namespace {

void StartConsole(Workbench& bench, const QString& commandFile) {
    ConsoleWindow::Start(&bench.Main(), commandFile, SplitPath(commandFile).Directory);
}

/// Projects are saved in the project directory but run in their editor's working directory, and
/// the user can change either.
void StartCurrentProject(Workbench& bench, ExternalModel model, const QString& workingDir,
                         const QString& name) {
    const QString saved = JoinPath(bench.ProjectDir(), name);
    const QString run = JoinPath(workingDir, name);
    if (FileExists(run) && !SameFile(run, saved)) {
        bench.Prompt().Message(
            QString("The project is saved as %1, but the model reads %2.").arg(saved, run),
            MessageIcon::Warning);
    }
    StartConsole(bench, WriteLaunchFile(model, workingDir, name));
}

template <class Editor>
void RequireCurrentProject(const Workbench& bench, const QString& projectName) {
    if (!NamesProject(projectName)) {
        bench.Hide<Editor>();
        throw Error("There is no Current Project - Open an Existing One or Run one From Disk");
    }
}

/// False when the user was asked for the input's name and gave none.
bool SaveKzChanges(Workbench& bench) {
    WorkbenchState& state = bench.State;
    if (state.KzProjectDirty) {
        fileio::SaveFileLis(bench);
    }
    if (state.KzInputDirty) {
        if (!fileio::SaveKzInput(bench)) {
            return false;
        }
        bench.Hide<KzInputEditor>();
        state.KzInputDirty = false;
    }
    // An input saved under another name has changed the project once more.
    if (state.KzProjectDirty) {
        fileio::SaveFileLis(bench);
    }
    return true;
}

FileRequest RequestFor(const Workbench& bench, ExternalModel model) {
    return model == ExternalModel::Lorv ? ProjectRequest(bench, "prj", "*.prj")
                                        : ProjectRequest(bench, "lis");
}

}  // namespace

namespace Misc1 {

void RunLorvCurrentProject(Workbench& bench) {
    const OpenProject project = CurrentProject(bench);
    RequireCurrentProject<ProjectEditor>(bench, project.Name);
    fileio::SaveFilePrj(bench);
    StartCurrentProject(bench, ExternalModel::Lorv, project.WorkingDir, project.Name);
}

void RunKzCurrentProject(Workbench& bench) {
    bool saved = false;
    bench.Desk().Attempt([&] { saved = SaveKzChanges(bench); });
    const OpenKzProject project = CurrentKzProject(bench);
    RequireCurrentProject<KzProjectEditor>(bench, project.Name);
    if (saved) {
        StartCurrentProject(bench, ExternalModel::Kz, project.WorkingDir, project.Name);
    }
}

void RunProjectFromDisk(Workbench& bench, ExternalModel model) {
    if (const auto path =
            bench.Prompt().OpenFileUpTo(kMaxPickedFileBytes, RequestFor(bench, model))) {
        const auto [folder, name] = SplitPath(*path);
        StartConsole(bench, WriteLaunchFile(model, folder, name));
    }
}

void RunBatchFromDisk(Workbench& bench, ExternalModel model) {
    const QStringList paths =
        bench.Prompt().OpenFiles(RequestFor(bench, model)).value_or(QStringList());
    if (!paths.value(0).isEmpty()) {
        StartConsole(bench, WriteBatchLaunchFile(model, paths));
    }
}

}  // namespace Misc1

ExecutionPanel::ExecutionPanel(Workbench& bench)
    : ChildWindow(bench.Desk(), "Lorven Execution Window", TwipsSize(5475, 4290)) {
    QLabel* title = MakeLabel("Lorven Execution", "lblExecForm", {.PointSize = 12, .Bold = true});
    title->setAlignment(Qt::AlignCenter);
    SetContents(Column({
        title,
        Stretch{},
        MakeButton("cmdCurrent", "Execute Current Project",
                   [&bench] { Misc1::RunLorvCurrentProject(bench); }),
        MakeButton("cmdSingle", "Execute a Project from Disk",
                   [&bench] { Misc1::RunProjectFromDisk(bench, ExternalModel::Lorv); }),
        MakeButton("cmdMultiple", "Select/Execute Multiple Projects",
                   [&bench] { Misc1::RunBatchFromDisk(bench, ExternalModel::Lorv); }),
        Stretch{},
        Row({Stretch{}, MakeButton("cmdClose", "Close Window", [this] { Unload(); })}),
    }));
}

void AttachLaunchers(Workbench& bench) {
    using enum ExternalModel;
    bench.OnMenu("mnuKZExecCurrent", [&bench] { Misc1::RunKzCurrentProject(bench); });
    bench.OnMenu("mnuExecKZDisk", [&bench] { Misc1::RunProjectFromDisk(bench, Kz); });
    bench.OnMenu("mnuExecKZBatch", [&bench] { Misc1::RunBatchFromDisk(bench, Kz); });
    bench.OnMenu("mnuExecCurrentProj", [&bench] { Misc1::RunLorvCurrentProject(bench); });
    bench.OnMenu("mnuExecProjDisk", [&bench] { Misc1::RunProjectFromDisk(bench, Lorv); });
    bench.OnMenu("mnuExecProjBatch", [&bench] { Misc1::RunBatchFromDisk(bench, Lorv); });
    bench.OnMenu("mnuOpenExec", [&bench] { bench.Show<ExecutionPanel>(); });
}

}  // namespace lorven
