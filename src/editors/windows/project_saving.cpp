#include "editors/windows/project_saving.h"

#include "editors/windows/file_requests.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/project_window.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven::fileio {
namespace {

constexpr const char* kCantWrite = "SaveFilePrj: Can't open file: ";

/// Which of the open input editors a save before a run saves.
enum class Editors {
    Every,
    Typed,  ///< Those that hold values typed since they were read or saved.
};

/// The window that shows the project, a hidden one too.
ProjectWindow* EditorOf(const Workbench& bench, const OpenProject& project) {
    for (ChildWindow* window : bench.Desk().LoadedWindows()) {
        if (auto* editor = dynamic_cast<ProjectWindow*>(window); editor && editor->Shows(project)) {
            return editor;
        }
    }
    return nullptr;
}

bool MaySave(Workbench& bench, const OpenProject& project) {
    const QString path = project.SavePath();
    ProjectWindow* editor = EditorOf(bench, project);
    return editor ? editor->MayReplace(path, project.Own())
                  : bench.Prompt().MayReplace(path, project.Own());
}

/// MaySave before a run, which says that it was not started when the user keeps the file.
bool MaySaveForRun(Workbench& bench, const OpenProject& project) {
    return MaySave(bench, project) || RunNotStarted(bench, EditorOf(bench, project));
}

void WritePrj(StripProject& project) {
    const QString path = project.SavePath();
    FailWith(kCantWrite + path, [&] { project.Write(path, StripProject::Layout::ThirteenLines); });
}

/// Saves the open input editors of the strip. Of every one, the overland-flow editor is left to
/// RewriteIkwFile, which writes its file in any case. An editor that shows a file which the
/// project has given up since is put away.
bool SaveOpenInputEditors(Workbench& bench, Editors which) {
    for (ChildWindow* window : bench.Desk().VisibleWindows()) {
        auto* editor = dynamic_cast<InputEditor*>(window);
        if (!editor || (which == Editors::Every && dynamic_cast<OverlandFlowEditor*>(editor))) {
            continue;
        }
        if (!editor->ShowsProjectFile()) {
            editor->PutAway();
        } else if ((which == Editors::Every || editor->HoldsTypedValues()) &&
                   !editor->SaveShownForm()) {
            return RunNotStarted(bench, editor);
        }
    }
    return true;
}

/// RewriteIkwFile before a run, which says that it was not started when that fails.
bool RewriteIkwFileForRun(Workbench& bench) {
    // The editor's Save asks before it writes over a changed file; the file is only read otherwise.
    auto* editor = bench.Find<OverlandFlowEditor>();
    const bool savesEditor = editor && !editor->isHidden() && editor->ShowsProjectFile();
    return RewriteIkwFile(bench) || RunNotStarted(bench, savesEditor ? editor : nullptr);
}

/// Saves the source-area project before a run: its input if the user has changed it in the open
/// editor, and the project if `saveProject` says so once the input is saved.
bool SaveLisForRun(Workbench& bench, const std::function<bool()>& saveProject) {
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
    if (savesInput && !input->SaveKzInput()) {
        return RunNotStarted(bench, input);
    }
    if (saveProject() && !SaveFileLis(bench)) {
        return RunNotStarted(bench, EditorOf(bench, project));
    }
    if (savesInput) {
        input->hide();
    }
    project.KzInputDirty = false;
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

bool RunNotStarted(Workbench& bench, const QWidget* window) {
    bench.Prompt().Message(
        window ? QString("The run was not started, as what the window \"%1\" shows was not saved. "
                         "Save or close that window, and run again.")
                     .arg(window->windowTitle().trimmed())
               : QString("The run was not started, as an input of the project couldn't be read."));
    return false;
}

bool SaveFilePrjForRun(Workbench& bench) {
    bench.Strip.RequireInputsRead();
    if (!MaySaveForRun(bench, bench.Strip) || !SaveOpenInputEditors(bench, Editors::Every) ||
        !RewriteIkwFileForRun(bench)) {
        return false;
    }
    WritePrj(bench.Strip);
    return true;
}

bool SaveTypedPrjForRun(Workbench& bench) {
    StripProject& project = bench.Strip;
    project.RequireInputsRead();
    // Asked first, so that nothing is written when the user keeps the project's file.
    const bool asked = project.HoldsUnsavedNames();
    if ((asked && !MaySaveForRun(bench, project)) || !SaveOpenInputEditors(bench, Editors::Typed)) {
        return false;
    }
    // An input saved under another name has changed the project too.
    if (!project.HoldsUnsavedNames()) {
        return true;
    }
    if ((!asked && !MaySaveForRun(bench, project)) ||
        (!IkwHoldsTick(bench) && !RewriteIkwFileForRun(bench))) {
        return false;
    }
    WritePrj(project);
    return true;
}

bool SaveFileLisForRun(Workbench& bench) {
    return SaveLisForRun(bench, [&bench] { return bench.Kz.KzProjectDirty(); });
}

bool SaveTypedLisForRun(Workbench& bench) {
    return SaveLisForRun(bench, [&bench] { return bench.Kz.HoldsUnsavedNames(); });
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
