#include "editors/windows/project_saving.h"

#include "editors/windows/file_requests.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/overland_flow_editor.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven::fileio {
namespace {

constexpr const char* kCantWrite = "SaveFilePrj: Can't open file: ";

bool MaySave(Workbench& bench, const OpenProject& project) {
    return bench.Prompt().MayReplace(project.SavePath(), project.Own());
}

void WritePrj(StripProject& project) {
    const QString path = project.SavePath();
    FailWith(kCantWrite + path, [&] { project.Write(path, StripProject::Layout::ThirteenLines); });
}

/// Saves every open input editor of the strip but the overland-flow one, which RewriteIkwFile
/// sees to. An editor that shows a file which the project has given up since is put away.
bool SaveOpenInputEditors(Workbench& bench) {
    for (ChildWindow* window : bench.Desk().VisibleWindows()) {
        auto* editor = dynamic_cast<InputEditor*>(window);
        if (!editor || dynamic_cast<OverlandFlowEditor*>(editor)) {
            continue;
        }
        if (!editor->ShowsProjectFile()) {
            editor->PutAway();
        } else if (!editor->SaveShownForm()) {
            return false;
        }
    }
    return true;
}

/// Asks for a file and gives the project its name. Empty when none was chosen.
QString AskForNewName(Workbench& bench, OpenProject& project, const FileRequest& request) {
    const QString path = bench.Prompt().SaveFile(request).value_or(QString());
    if (!path.isEmpty()) {
        project.Rename(BareFileName(path));
    }
    return path;
}

}  // namespace

void SaveFilePrj(Workbench& bench) {
    if (!MaySave(bench, bench.Strip)) {
        return;
    }
    // The list of names is worth saving even if the overland-flow file can't be written.
    if (!bench.Strip.HasUnreadInput()) {
        bench.Desk().Attempt([&bench] { RewriteIkwFile(bench); });
    }
    WritePrj(bench.Strip);
}

bool RunNotStarted(Workbench& bench) {
    bench.Prompt().Message("The run was not started, as what the windows show was not saved.");
    return false;
}

bool SaveFilePrjForRun(Workbench& bench) {
    bench.Strip.RequireInputsRead();
    if (!MaySave(bench, bench.Strip) || !SaveOpenInputEditors(bench) || !RewriteIkwFile(bench)) {
        return RunNotStarted(bench);
    }
    WritePrj(bench.Strip);
    return true;
}

bool SaveFileLisForRun(Workbench& bench) {
    KzProject& project = bench.Kz;
    auto* input = bench.Find<KzInputEditor>();
    // The input that the project names is the one saved and run: an editor of the one that it has
    // given up since would put that back.
    if (input && !input->isHidden() && !input->ShowsProjectFile()) {
        input->hide();
    }
    // What was typed into an editor that has been closed since is given up. The input goes first,
    // because saving it under another name changes the project.
    const bool savesInput = project.KzInputDirty && input && !input->isHidden();
    if ((savesInput && !input->SaveKzInput()) ||
        (project.KzProjectDirty() && !SaveFileLis(bench))) {
        return RunNotStarted(bench);
    }
    if (savesInput) {
        input->hide();
    }
    project.KzInputDirty = false;
    return true;
}

void SaveFilePrjAs(Workbench& bench) {
    StripProject& project = bench.Strip;
    const QString path =
        AskForNewName(bench, project, ProjectRequest(bench, "prj", project.Name()));
    if (path.isEmpty()) {
        return;
    }
    try {
        project.Write(path, StripProject::Layout::NoEmptyLines);
        bench.NameStripInCaption();
    } catch (const Error& error) {
        bench.Prompt().Message(error.Message(), MessageIcon::Warning);
    }
    bench.EnableMenu("mnuExecCurrentProj");
}

bool SaveFileLis(Workbench& bench) {
    if (!MaySave(bench, bench.Kz)) {
        return false;
    }
    const QString path = bench.Kz.SavePath();
    FailWith(kCantWrite + path, [&] { bench.Kz.Write(path); });
    return true;
}

void SaveFileLisAs(Workbench& bench) {
    KzProject& project = bench.Kz;
    const QString path =
        AskForNewName(bench, project, ProjectRequest(bench, "lis", project.SavePath()));
    if (!path.isEmpty()) {
        FailWith("SaveFilePrjAs: Can't open file: " + path, [&] { project.Write(path); });
    }
}

}  // namespace lorven::fileio
