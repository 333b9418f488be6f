/*
 * Runs the dialogs that choose a calibration's project and measured data, and turns a picked path
 * into the name to be used for it. A project has to lie in the project directory, because only its
 * bare name is passed on. A dialog that yields nothing usable gives an empty optional, and the
 * caller decides what its box then shows.
 */
#include "calibration/windows/calibration_files.h"

#include "editors/windows/file_requests.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {
namespace {

/// The calibrator is given the project's bare name, and would take any namesake for it.
void TakeInvProject(Workbench& bench, const QString& path) {
    // Comes first, so that a path outside the project directory stops the rest before any project
    // is opened or announced.
    bench.Directory.RequireHolds(path);
    const QString name = BareFileName(path);
    // An editor that gets this project's caption mustn't go on holding another one.
    if (bench.Strip.IsNamed() && !SameFile(path, bench.Strip.Own().Latest())) {
        fileio::OpenFilePrj(bench, path);
    }
    // When no named project is open, or this one already is, the name is announced without reading
    // the file.
    bench.LoadHidden<ProjectEditor>().Announce(name);
}

std::optional<QString> PickInvProject(Workbench& bench) {
    SetCurrentFolder(bench.ProjectDir());
    const std::optional<QString> path = bench.Prompt().OpenFile(ProjectRequest(bench, "prj"));
    // No value ends the choice silently, while an empty path brings the warning below.
    if (!path) {
        return std::nullopt;
    }
    if (path->isEmpty()) {
        bench.Prompt().Message(
            "Warning: Project Name not especified. Please browse and open a project before "
            "running the calibration. Unexpected results may occurr if a project is not "
            "especified");
        return std::nullopt;
    }
    const QString name = BareFileName(*path);
    if (ProjectExtension(name) != "prj") {
        bench.LoadHidden<ProjectEditor>().Announce(name);
        bench.Prompt().Message("FileOpenProc: Error: Pick a project file: *.prj");
        return std::nullopt;
    }
    if (!bench.Desk().Attempt([&] { TakeInvProject(bench, *path); })) {
        return std::nullopt;
    }
    return name;
}

std::optional<QString> PickPath(Workbench& bench, const QString& folder, const QString& pattern) {
    // Unlike in PickInvProject, no value and an empty path count as the same here.
    const QString path = bench.Prompt().OpenFile(FileTypeRequest(folder, pattern)).value_or("");
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

}  // namespace

QString CalibrationWorkingDir(const Workbench& bench) {
    return bench.ProjectDir();
}

std::optional<QString> OpenInvProject(Workbench& bench) {
    bench.State.Mode = AnalysisMode::FilterStripOnly;
    bench.Prompt().Message("Please Open a Current Lorven Project File");
    std::optional<QString> name = PickInvProject(bench);
    // The test is on the open project's name, not on the pick. A dialog that was cancelled
    // therefore leaves the editors loaded while a .prj is open.
    if (!bench.Strip.Name().contains(".prj")) {
        bench.Unload<ProjectEditor>();
        bench.Unload<KzProjectEditor>();
    }
    return name;
}

std::optional<QString> BrowseProjectRelativeFile(Workbench& bench) {
    const std::optional<QString> path = PickPath(bench, bench.ProjectDir(), "*.prj");
    // The directory is checked only once there is a path, since the left side of the test ends it
    // otherwise.
    if (!path || !bench.Desk().Attempt([&] { bench.Directory.RequireHolds(*path); })) {
        return std::nullopt;
    }
    return BareFileName(*path);
}

// Starts in the project's inverse folder. Without a pick the user is warned, and the calibration
// window puts kNoMeasuredFile in its box.
std::optional<QString> PickInvMeasuredFile(Workbench& bench) {
    const std::optional<QString> path = PickPath(bench, bench.ProjectPath("inverse"), "*.txt");
    std::optional<QString> name;
    if (path) {
        name = PickedInputName(bench, *path);
    } else {
        bench.Prompt().Message(
            "Warning: A text file with the measured data must be selected."
            " Unpredicted results may occur."
            " Please browse and select the file with the measured data");
    }
    return name;
}

}  // namespace lorven
