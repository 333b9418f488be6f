#include "analysis/windows/base_projects.h"

#include "editors/windows/kz_input_editor.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"

namespace lorven {
namespace {

/// A batch looks for every file in the project directory. After that has been changed, or the
/// working directory typed over, it would find another project's files under this one's names.
void RequireInProjectDir(const Workbench& bench, const OpenProject& project) {
    bench.Directory.RequireHolds(project.Name(), project.WorkingDir());
}

void ReadKzInputs(const Workbench& bench, const KzProject& project, ProjectModel& model) {
    RequireInProjectDir(bench, project);
    if (const std::optional<QString> warning =
            fileio::OpenFileKZ(bench.ProjectPath(project.Files().Inp), model.Source)) {
        throw Error(*warning +
                    "\nThe analysis needs the whole file: open it in its editor and save it.");
    }
}

void ReadLorvenInputs(const Workbench& bench, const StripProject& project, ProjectModel& model) {
    RequireInProjectDir(bench, project);
    project.RequireInputsRead();
    const ProjectFileList& files = project.Files();
    fileio::ReadIgrFile(bench.ProjectPath(files.Igr), model.Vegetation);
    fileio::ReadIkwFile(bench.ProjectPath(files.Ikw), model.OverlandFlow);
    fileio::ReadIsdFile(bench.ProjectPath(files.Isd), model.Sediment);
    fileio::ReadIsoFile(bench.ProjectPath(files.Iso), model.Soil);
    if (project.WaterQuality() && model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        fileio::ReadIwqFile(bench.ProjectPath(files.Iwq), model.WaterQuality);
    }
}

/// The open project if it is the base or there is none; if the base was closed, its file read into
/// `spare`. Throws when another project is open, for which the ranges of the set-up weren't meant,
/// and when the base was set up in a folder that is no longer the project directory.
template <class Project>
const Project& FindBase(const ProjectDirectory& directory, const ProjectIdentity& base,
                        const Project& open, Project& spare) {
    if (base.Name.isEmpty()) {
        return open;
    }
    directory.RequireHolds(base.Name, base.WorkingDir);
    if (open.Is(base)) {
        return open;
    }
    if (open.IsNamed()) {
        const bool namesake = open.Name() == base.Name;
        throw Error(QString("The analysis was set up for %1, but now %2 is open. Open %1 again, or "
                            "set the analysis up anew.")
                        .arg(namesake ? WithHostSeparators(base.Path) : base.Name,
                             namesake ? "another " + open.Name() : open.Name()));
    }
    if (base.Path.isEmpty()) {
        throw Error(base.Name + " was closed before it was saved. Set the analysis up anew.");
    }
    spare.Read(base.Path);
    spare.SetWorkingDir(base.WorkingDir);
    return spare;
}

}  // namespace

bool AskForKzProject(Workbench& bench) {
    bench.Prompt().Message("Please Open a Current KZ Project File");
    fileio::OpenKzProjectProc(bench);
    if (!bench.Kz.IsNamed()) {
        bench.Unload<KzProjectEditor>();
    }
    return bench.Kz.IsNamed();
}

bool AskForLorvenProject(Workbench& bench) {
    bench.Prompt().Message("Please Open a Current Lorven Project File");
    fileio::FileOpenProc(bench);
    if (!bench.Strip.IsNamed()) {
        bench.Unload<ProjectEditor>();
    }
    return bench.Strip.IsNamed();
}

void UnloadAnalysisForms(Workbench& bench) {
    emit bench.AnalysisEnded();
    bench.State.BaseKzProject = {};
    bench.State.BaseProject = {};
}

namespace ExecRun {

void LoadBaseKzInputs(Workbench& bench) {
    ReadKzInputs(bench, bench.Kz, bench.Model);
    bench.State.BaseKzProject = bench.Kz.Identity();
}

void LoadBaseLorvenInputs(Workbench& bench) {
    fileio::PutAwayIkwEditors(bench);
    // All files or none: an open set-up window goes on offering the model's values.
    ProjectModel model = bench.Model;
    ReadLorvenInputs(bench, bench.Strip, model);
    bench.Model = std::move(model);
    bench.State.BaseProject = bench.Strip.Identity();
}

void BaseOnOpenProjects(Workbench& bench) {
    if (bench.Kz.IsNamed()) {
        bench.State.BaseKzProject = bench.Kz.Identity();
    }
    if (bench.Strip.IsNamed()) {
        bench.State.BaseProject = bench.Strip.Identity();
    }
}

BaseProjects ReadBaseProjects(const Workbench& bench) {
    const WorkbenchState& state = bench.State;
    KzProject closedField(bench.Directory);
    StripProject closedStrip(bench.Directory);
    const KzProject& field = FindBase(bench.Directory, state.BaseKzProject, bench.Kz, closedField);
    const StripProject& strip =
        FindBase(bench.Directory, state.BaseProject, bench.Strip, closedStrip);

    ProjectModel model = bench.Model;
    if (!state.BaseKzProject.Name.isEmpty()) {
        ReadKzInputs(bench, field, model);
    }
    if (!state.BaseProject.Name.isEmpty()) {
        ReadLorvenInputs(bench, strip, model);
    }
    model.KzProjectFiles = field.Files();
    model.ProjectFiles = strip.Files();
    return {.ProjectDir = WithHostSeparators(AbsoluteHostPath(bench.ProjectDir())),
            .KzProjectName = field.Name(),
            .LorvenProjectName = strip.Name(),
            .Model = std::move(model),
            .WaterQuality = strip.WaterQuality()};
}

}  // namespace ExecRun
}  // namespace lorven
