/*
 * Gets the two base projects of an analysis open and reads their input files into the workbench's
 * model. The two Ask functions prompt, run the open command and then judge by the current
 * project's name whether it worked, unloading the editor if not. The ExecRun functions take the
 * file names from the current project and pass sections of bench.Model to be filled in place.
 */
#include "app/windows/base_projects.h"

#include "app/windows/kz_input_editor.h"
#include "app/windows/kz_project_editor.h"
#include "app/windows/project_commands.h"
#include "app/windows/project_editor.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_names.h"

namespace lorven {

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
    // Windows are found by name here, so a renamed one has to be renamed in this list too, or it
    // would stay open.
    for (const char* name : {"frmUncKzParam", "frmUncVFSparams", "frmUncAnalyze", "frmSenKZParams",
                             "frmSenVFSParams", "frmSenAnalyze", "frmDesVFS", "frmDesAnalysis"}) {
        bench.Desk().Unload(name);
    }
}

namespace ExecRun {

void LoadBaseKzInputs(Workbench& bench) {
    fileio::OpenFileKZ(bench.ProjectPath(CurrentKzProject(bench).Files.Inp), bench.Model.Source);
}

void LoadBaseLorvenInputs(Workbench& bench) {
    const OpenProject project = CurrentProject(bench);
    ProjectModel& model = bench.Model;
    fileio::ReadIgrFile(bench.ProjectPath(project.Files.Igr), model.Vegetation);
    fileio::ReadIkwFile(bench.ProjectPath(project.Files.Ikw), model.OverlandFlow);
    fileio::ReadIsdFile(bench.ProjectPath(project.Files.Isd), model.Sediment);
    fileio::ReadIsoFile(bench.ProjectPath(project.Files.Iso), model.Soil);
    // Has to come after the ReadIkwFile call, which is handed the section that holds WqOption.
    // Unless both the project's flag and this option ask for water quality, model.WaterQuality
    // keeps what it held.
    if (project.WaterQuality && model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        fileio::ReadIwqFile(bench.ProjectPath(project.Files.Iwq), model.WaterQuality);
    }
}

}  // namespace ExecRun
}  // namespace lorven
