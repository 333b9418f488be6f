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
#include "project/project_names.h"

namespace lorven {
namespace {

void ReadLorvenInputs(const Workbench& bench, const OpenProject& project, ProjectModel& model) {
    fileio::ReadIgrFile(bench.ProjectPath(project.Files.Igr), model.Vegetation);
    fileio::ReadIkwFile(bench.ProjectPath(project.Files.Ikw), model.OverlandFlow);
    fileio::ReadIsdFile(bench.ProjectPath(project.Files.Isd), model.Sediment);
    fileio::ReadIsoFile(bench.ProjectPath(project.Files.Iso), model.Soil);
    if (project.WaterQuality && model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        fileio::ReadIwqFile(bench.ProjectPath(project.Files.Iwq), model.WaterQuality);
    }
}

/// False when the base project's editor was closed. Throws when it holds another project, for
/// which the ranges of the set-up weren't meant.
bool IsStillOpen(const QString& baseName, const QString& openName) {
    if (NamesProject(openName) && openName != baseName) {
        throw Error(QString("The analysis was set up for %1, but now %2 is open. Open %1 again, or "
                            "set the analysis up anew.")
                        .arg(baseName, openName));
    }
    return openName == baseName;
}

}  // namespace

bool AskForKzProject(Workbench& bench) {
    bench.Prompt().Message("Please Open a Current KZ Project File");
    fileio::OpenKzProjectProc(bench);
    const bool isOpen = NamesProject(CurrentKzProject(bench).Name);
    if (!isOpen) {
        bench.Unload<KzProjectEditor>();
    }
    return isOpen;
}

bool AskForLorvenProject(Workbench& bench) {
    bench.Prompt().Message("Please Open a Current Lorven Project File");
    fileio::FileOpenProc(bench);
    const bool isOpen = NamesProject(CurrentProject(bench).Name);
    if (!isOpen) {
        bench.Unload<ProjectEditor>();
    }
    return isOpen;
}

void UnloadAnalysisForms(Workbench& bench) {
    emit bench.AnalysisEnded();
    bench.State.BaseKzProjectName.clear();
    bench.State.BaseProjectName.clear();
}

namespace ExecRun {

void LoadBaseKzInputs(Workbench& bench) {
    const OpenKzProject project = CurrentKzProject(bench);
    fileio::OpenFileKZ(bench.ProjectPath(project.Files.Inp), bench.Model.Source);
    bench.State.BaseKzProjectName = project.Name;
}

void LoadBaseLorvenInputs(Workbench& bench) {
    const OpenProject project = CurrentProject(bench);
    fileio::PutAwayIkwEditors(bench);
    // All files or none: an open set-up window goes on offering the model's values.
    ProjectModel model = bench.Model;
    ReadLorvenInputs(bench, project, model);
    bench.Model = std::move(model);
    bench.State.BaseProjectName = project.Name;
}

BaseProjects ReadBaseProjects(const Workbench& bench) {
    ProjectModel model = bench.Model;
    OpenKzProject field = CurrentKzProject(bench);
    if (const QString& name = bench.State.BaseKzProjectName; !name.isEmpty()) {
        if (!IsStillOpen(name, field.Name)) {
            field = {.Name = name, .Files = fileio::ReadLisFile(bench.ProjectPath(name))};
        }
        fileio::OpenFileKZ(bench.ProjectPath(field.Files.Inp), model.Source);
    }
    OpenProject strip = CurrentProject(bench);
    if (const QString& name = bench.State.BaseProjectName; !name.isEmpty()) {
        if (!IsStillOpen(name, strip.Name)) {
            strip.Name = name;
            strip.WaterQuality = fileio::ReadPrjFile(bench.ProjectPath(name), strip.Files);
        }
        ReadLorvenInputs(bench, strip, model);
    }
    model.KzProjectFiles = field.Files;
    model.ProjectFiles = strip.Files;
    return {.ProjectDir = WithHostSeparators(AbsoluteHostPath(bench.ProjectDir())),
            .KzProjectName = field.Name,
            .LorvenProjectName = strip.Name,
            .Model = std::move(model),
            .WaterQuality = strip.WaterQuality};
}

}  // namespace ExecRun
}  // namespace lorven
