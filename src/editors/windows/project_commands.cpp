/*
 * Starts, opens and puts away the two kinds of project. A file picked in the dialog passes through
 * ChooseAndOpen, which checks its extension and calls the open function it was given; the command
 * line calls the same open functions directly. Both routes end in ReadAndShow, which reads the
 * project before it shows the window. Opening enables the menu entries last, so a failed read
 * throws past them and leaves them as they were.
 */
#include "editors/windows/project_commands.h"

#include "editors/windows/file_requests.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/project_editor.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven::fileio {
namespace {

template <class Editor, class Project>
void ReadAndShow(Workbench& bench, Project& project, const QString& path) {
    const QString cantOpen = "OpenFilePrj: Can't open file: " + BareFileName(path);
    // A file that isn't there belongs to no folder.
    if (!FileExists(path)) {
        throw Error(cantOpen);
    }
    // Comes before the read, so that a path refused here leaves the project as it was.
    bench.Directory.RequireHolds(path);
    FailWith(cantOpen, [&] { project.Read(path); });
    // Reached only after a good read, so the window doesn't announce a project that failed to
    // open.
    bench.Show<Editor>().Announce(project.Name());
}

template <class Editor>
ProjectPickFlag ChooseAndOpen(Workbench& bench, const QString& extension, const QString& refusal,
                              void (*open)(Workbench&, const QString&)) {
    SetCurrentFolder(bench.ProjectDir());
    const QString path = bench.Prompt().OpenFile(ProjectRequest(bench, extension)).value_or("");
    // A cancelled prompt ends up as an empty path, which is reported as Cancelled and not as
    // Refused.
    if (path.isEmpty()) {
        return ProjectPickFlag::Cancelled;
    }
    const bool opened = bench.Desk().Attempt([&] {
        if (ProjectExtension(path) != extension) {
            // The window names the picked file even though it is refused. The throw stays inside
            // Attempt, so the caller gets Refused and no exception.
            bench.Load<Editor>().Announce(BareFileName(path));
            throw Error(refusal);
        }
        open(bench, path);
    });
    return opened ? ProjectPickFlag::Opened : ProjectPickFlag::Refused;
}

}  // namespace

void NewLorvenProject(Workbench& bench) {
    bench.Strip.StartNew();
    auto& editor = bench.Show<ProjectEditor>();
    editor.Announce(bench.Strip.Name());
    // An earlier project may have left its "Untitled" file, whose flag a save would change.
    editor.TakeWaterQualityFromIkw();
}

void NewKzProject(Workbench& bench) {
    // Must come first: the input name and the caption below are both taken from the new project.
    bench.Kz.StartNew();
    bench.LoadHidden<KzInputEditor>().StartNewInput(bench.Kz.Files().Inp);
    bench.Show<KzProjectEditor>().setWindowTitle("kz Project - " + bench.Kz.Name());
    bench.EnableMenu("mnuKZExecCurrent");
}

void OpenFilePrj(Workbench& bench, const QString& path) {
    ReadAndShow<ProjectEditor>(bench, bench.Strip, path);
    bench.EnableMenu("mnuSaveAs");
    bench.EnableMenu("mnuExecCurrentProj");
}

void OpenFileLis(Workbench& bench, const QString& path) {
    ReadAndShow<KzProjectEditor>(bench, bench.Kz, path);
    bench.EnableMenu("mnuKZExecCurrent");
    bench.EnableMenu("mnuSaveKZprj");
}

ProjectPickFlag FileOpenProc(Workbench& bench) {
    return ChooseAndOpen<ProjectEditor>(
        bench, "prj", "FileOpenProc: Error: Pick a project file: *.prj", OpenFilePrj);
}

ProjectPickFlag OpenKzProjectProc(Workbench& bench) {
    return ChooseAndOpen<KzProjectEditor>(bench, "lis", "Error: Pick a project file: *.lis",
                                          OpenFileLis);
}

void PutAwayProjects(Workbench& bench) {
    emit bench.ProjectDirectoryMoved();
    bench.Strip.LetGo();
    bench.Kz.LetGo();
    // The segment table goes together with the overland-flow editor, as it edits part of the same
    // file.
    PutAwayIkwEditors(bench);
    bench.Unload<ProjectEditor>();
    bench.Unload<KzProjectEditor>();
}

void OpenProjectFromCommandLine(Workbench& bench, const QString& argument) {
    const QString path = bench.Directory.CommandLineProject(argument);
    const QString name = BareFileName(path);
    // A name that holds both endings is opened as a .prj, since that test comes first. One that
    // holds neither opens nothing.
    if (name.contains(".prj")) {
        // Loaded ahead of OpenFilePrj, so that the size is set before the window is shown.
        bench.Load<ProjectEditor>().SetSize(TwipsSize(8800, 6800));
        OpenFilePrj(bench, path);
    } else if (name.contains(".lis")) {
        bench.Load<KzProjectEditor>();
        OpenFileLis(bench, path);
    }
}

}  // namespace lorven::fileio
