#include "analysis/windows/base_projects.h"

#include <QScopeGuard>

#include "editors/windows/kz_input_editor.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "editors/windows/project_saving.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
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

/// The path of a name in the project directory, stamped first when `readFrom` collects the files
/// that are read.
QString PathToRead(const Workbench& bench, const QString& name, FileStamps* readFrom) {
    const QString path = bench.ProjectPath(name);
    if (readFrom) {
        readFrom->emplace_back(path);
    }
    return path;
}

void ReadKzInputs(const Workbench& bench, const KzProject& project, ProjectModel& model,
                  FileStamps* readFrom) {
    RequireInProjectDir(bench, project);
    if (const std::optional<QString> warning =
            fileio::OpenFileKZ(PathToRead(bench, project.Files().Inp, readFrom), model.Source)) {
        throw Error(*warning +
                    "\nThe analysis needs the whole file: open it in its editor and save it.");
    }
}

void ReadLorvenInputs(const Workbench& bench, const StripProject& project, ProjectModel& model,
                      FileStamps* readFrom) {
    RequireInProjectDir(bench, project);
    project.RequireInputsRead();
    const ProjectFileList& files = project.Files();
    const auto path = [&](const QString& name) { return PathToRead(bench, name, readFrom); };
    fileio::ReadIgrFile(path(files.Igr), model.Vegetation);
    fileio::ReadIkwFile(path(files.Ikw), model.OverlandFlow);
    fileio::ReadIsdFile(path(files.Isd), model.Sediment);
    fileio::ReadIsoFile(path(files.Iso), model.Soil);
    if (project.WaterQuality() && model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        fileio::ReadIwqFile(path(files.Iwq), model.WaterQuality);
    }
}

/// Whether the base is the open project; if not, it was closed. Throws when another project is
/// open, for which the ranges of the set-up weren't meant, and when the base was set up in a folder
/// that is no longer the project directory.
template <class Project>
bool IsOpenBase(const ProjectDirectory& directory, const ProjectIdentity& base,
                const Project& open) {
    directory.RequireHolds(base.Name, base.WorkingDir);
    if (open.Is(base)) {
        return true;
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
    return false;
}

/// The open project if it is the base or there is none; if the base was closed, its file read into
/// `spare`. Throws as IsOpenBase does.
template <class Project>
const Project& FindBase(const ProjectDirectory& directory, const ProjectIdentity& base,
                        const Project& open, Project& spare, FileStamps* readFrom) {
    if (base.Name.isEmpty()) {
        return open;
    }
    if (IsOpenBase(directory, base, open)) {
        // Its names are those that the editor holds, which a run saves first.
        if (readFrom && !open.Own().Latest().isEmpty()) {
            readFrom->emplace_back(open.Own().Latest());
        }
        return open;
    }
    if (readFrom) {
        readFrom->emplace_back(base.Path);
    }
    spare.Read(base.Path);
    spare.SetWorkingDir(base.WorkingDir);
    return spare;
}

template <class Project>
bool IsNamedOpenBase(const ProjectDirectory& directory, const ProjectIdentity& base,
                     const Project& open) {
    return !base.Name.isEmpty() && IsOpenBase(directory, base, open);
}

}  // namespace

bool HoldsTypedFlow(const Workbench& bench) {
    const auto* editor = bench.Find<OverlandFlowEditor>();
    return editor && !editor->isHidden() && editor->ShowsProjectFile() &&
           editor->HoldsTypedValues();
}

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
    ReadKzInputs(bench, bench.Kz, bench.Model, nullptr);
    bench.State.BaseKzProject = bench.Kz.Identity();
}

void LoadBaseLorvenInputs(Workbench& bench) {
    // All files or none.
    ProjectModel model = bench.Model;
    ReadLorvenInputs(bench, bench.Strip, model, nullptr);
    // The overland-flow editor keeps its segments in the project model. What the user has typed
    // there stays, as in every other editor, and a run saves it first.
    if (HoldsTypedFlow(bench)) {
        model.OverlandFlow = bench.Model.OverlandFlow;
    } else {
        fileio::PutAwayIkwEditors(bench);
    }
    bench.Model = std::move(model);
    bench.State.BaseProject = bench.Strip.Identity();
}

bool SaveBaseProjects(Workbench& bench) {
    const WorkbenchState& state = bench.State;
    // Neither is saved when the other is refused. Of each, only what the user has typed is saved,
    // for the run takes the names that the project holds and the inputs' files. A project whose
    // file someone else has written has been read anew unless something was typed into it, and
    // then the save asks first.
    const bool field = IsNamedOpenBase(bench.Directory, state.BaseKzProject, bench.Kz);
    const bool strip = IsNamedOpenBase(bench.Directory, state.BaseProject, bench.Strip);
    return (!field || fileio::SaveTypedLisForRun(bench)) &&
           (!strip || fileio::SaveTypedPrjForRun(bench));
}

BaseProjects ReadBaseProjects(const Workbench& bench, FileStamps* readFrom) {
    const WorkbenchState& state = bench.State;
    KzProject closedField(bench.Directory);
    StripProject closedStrip(bench.Directory);
    const KzProject& field =
        FindBase(bench.Directory, state.BaseKzProject, bench.Kz, closedField, readFrom);
    const StripProject& strip =
        FindBase(bench.Directory, state.BaseProject, bench.Strip, closedStrip, readFrom);

    ProjectModel model = bench.Model;
    if (!state.BaseKzProject.Name.isEmpty()) {
        ReadKzInputs(bench, field, model, readFrom);
    }
    if (!state.BaseProject.Name.isEmpty()) {
        ReadLorvenInputs(bench, strip, model, readFrom);
    }
    model.KzProjectFiles = field.Files();
    model.ProjectFiles = strip.Files();
    return {.ProjectDir = WithHostSeparators(AbsoluteHostPath(bench.ProjectDir())),
            .KzProjectName = field.Name(),
            .LorvenProjectName = strip.Name(),
            .Model = std::move(model),
            .WaterQuality = strip.WaterQuality()};
}

void ShowBaseProjects(ChildWindow& window, const Workbench& bench,
                      const std::function<void(const BaseProjects&)>& draw) {
    FileStamps readFrom;
    // A file that can't be read now is followed too: the window is drawn anew once it can.
    const auto follow = qScopeGuard([&] {
        window.FollowFiles(std::move(readFrom), [&window, &bench, draw] {
            try {
                ShowBaseProjects(window, bench, draw);
            } catch (const Error&) {
                // Until then the window shows the values it had, and a run says what is wrong.
            }
        });
    });
    draw(ReadBaseProjects(bench, &readFrom));
}

}  // namespace ExecRun
}  // namespace lorven
