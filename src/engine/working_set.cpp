#include "engine/working_set.h"

#include "engine/model_runner.h"
#include "platform/os/command_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/external_models.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_names.h"
#include "project/source_area_file.h"

namespace lorven::ExecRun {
namespace {

constexpr const char* kKzProgram = ProgramName(ExternalModel::Kz);
constexpr const char* kLorvenProgram = ProgramName(ExternalModel::Lorv);

QString InputName(const WorkingSetLayout& layout, const char* extension) {
    return "inputs\\" + layout.Name + extension;
}

/// The models' reports are called the same in every kind of batch.
QString ReportName(const char* extension) {
    return QString("output\\uncert") + extension;
}

KzProjectFileList WorkingLis(const WorkingSetLayout& layout) {
    return {.Inp = InputName(layout, ".inp"),
            .Iro = InputName(layout, ".iro"),
            .Irn = InputName(layout, ".irn"),
            .Isd = InputName(layout, ".isd"),
            .Out = ReportName(".out"),
            .Hyt = ReportName(".hyt")};
}

ProjectFileList WorkingPrj(const WorkingSetLayout& layout, const ProjectFileList& base) {
    const bool withKz = layout.Mode == AnalysisMode::BothModels;
    return {.Ikw = InputName(layout, ".ikw"),
            .Iso = InputName(layout, ".iso"),
            .Igr = InputName(layout, ".igr"),
            .Isd = layout.BaseSediment ? base.Isd : InputName(layout, ".isd"),
            .Irn = withKz ? InputName(layout, ".irn") : base.Irn,
            .Iro = withKz ? InputName(layout, ".iro") : base.Iro,
            .Og1 = ReportName(".og1"),
            .Og2 = ReportName(".og2"),
            .Ohy = ReportName(".ohy"),
            .Osm = ReportName(".osm"),
            .Osp = ReportName(".osp"),
            .Iwq = InputName(layout, ".iwq"),
            .Owq = ReportName(".owq")};
}

QStringList OwnNames(const BaseProjects& base) {
    const ProjectFileList& prj = base.Model.ProjectFiles;
    QStringList names{base.LorvenProjectName,
                      prj.Ikw,
                      prj.Iso,
                      prj.Igr,
                      prj.Isd,
                      prj.Irn,
                      prj.Iro,
                      prj.Og1,
                      prj.Og2,
                      prj.Ohy,
                      prj.Osm,
                      prj.Osp};
    if (base.WaterQuality) {
        names << prj.Iwq << prj.Owq;
    }
    if (NamesProject(base.KzProjectName)) {
        const KzProjectFileList& lis = base.Model.KzProjectFiles;
        names << base.KzProjectName << lis.Inp << lis.Iro << lis.Irn << lis.Isd << lis.Out
              << lis.Hyt;
    }
    return names;
}

std::optional<QByteArray> Contents(const QString& path) {
    return FileExists(path) ? std::optional(ReadFile(path)) : std::nullopt;
}

std::vector<FileTarget> Targets(const QString& folder, const QStringList& names) {
    std::vector<FileTarget> targets;
    for (const QString& name : names) {
        targets.emplace_back(FullPath(folder, name));
    }
    return targets;
}

bool IsAmong(const QString& path, const std::vector<FileTarget>& targets) {
    return std::ranges::find(targets, FileTarget(path)) != targets.end();
}

/// RemoveEverySpelling takes any name of the output's folder that is the output's by SameName, also
/// one that is a file of its own beside it.
bool IsSpellingOf(const QString& path, const QString& output) {
    const PathParts file = SplitPath(path);
    const PathParts removed = SplitPath(output);
    return SameName(file.FileName, removed.FileName) && SameFile(file.Directory, removed.Directory);
}

[[noreturn]] void RefuseOwnFile(const QString& path) {
    throw Error(
        "The simulations would overwrite a file of the base project. Save the project and its "
        "files under another name, or choose another result file.",
        path);
}

void RefuseOwnFile(const QString& path, const std::vector<FileTarget>& ownFiles) {
    if (IsAmong(path, ownFiles)) {
        RefuseOwnFile(path);
    }
}

/// An earlier batch may have left its working project, which is known by the reports it names.
void RefuseUsersProject(const QString& path) {
    if (FileSize(path).value_or(0) > 0 && !ReadFile(path).contains(EncodeLine(ReportName(".")))) {
        throw Error(
            "The simulations need this project's name for their working files. Save the project "
            "and its files under another name, and remove this one.",
            path);
    }
}

}  // namespace

WorkingSet::WorkingSet(const Batch& batch, WorkingSetLayout layout)
    : batch_(batch),
      layout_(std::move(layout)),
      lis_(WorkingLis(layout_)),
      prj_(WorkingPrj(layout_, batch.Base.Model.ProjectFiles)) {
    const std::vector<FileTarget> ownFiles = Targets(batch.Base.ProjectDir, OwnNames(batch.Base));
    for (const QString& name : AllNames()) {
        RefuseOwnFile(Path(name), ownFiles);
    }
    for (const QString& own : OwnNames(batch.Base)) {
        const QString path = FullPath(batch.Base.ProjectDir, own);
        for (const QString& output : OutputNames()) {
            if (IsSpellingOf(path, Path(output))) {
                RefuseOwnFile(path);
            }
        }
    }
    RefuseUsersProject(Path(LisName()));
    RefuseUsersProject(Path(PrjName()));
    for (const QString& name : SharedInputNames()) {
        const QString path = FullPath(batch.Base.ProjectDir, name);
        sharedInputs_.emplace_back(path, Contents(path));
    }
}

void WorkingSet::CheckResultFile(const QString& path) const {
    RefuseOwnFile(path, Targets(batch_.Base.ProjectDir, OwnNames(batch_.Base)));
    if (IsAmong(path, Targets(batch_.Base.ProjectDir, AllNames()))) {
        throw Error("The simulations need this name for a working file. Choose another one.", path);
    }
}

QString WorkingSet::ChooseResultFile(QString name, const QString& refusal) const {
    const bool chosen = batch_.ChooseResultFile(name, ProjectExtension(name));
    SetCurrentFolder(batch_.Base.ProjectDir);
    if (!chosen) {
        throw Error(refusal + name);
    }
    CheckResultFile(name);
    return name;
}

RunResult WorkingSet::Run(ProjectModel model) const {
    RemoveOutputs();
    WriteInputs(model);
    WriteProjects();
    const int returnCode = RunModels();
    CheckSharedInputs();
    RunResult result{returnCode, ReadBufferSummary(Path(prj_.Osp))};
    if (result.ReturnCode == 0 && !result.Summary) {
        result.ReturnCode = kNoSummary;
    }
    return result;
}

void WorkingSet::CleanUp() const {
    if (!batch_.DebugMode) {
        for (const QString& name : DeletedNames()) {
            RemoveFile(Path(name));
        }
    }
}

void WorkingSet::RemoveOutputs() const {
    // The outputs are read in any letter case, so an earlier run's under another spelling would be
    // taken for this run's when a model writes nothing.
    QStringList outputs;
    for (const QString& name : OutputNames()) {
        outputs << Path(name);
    }
    RemoveEverySpelling(outputs);
}

QString WorkingSet::Path(const QString& name) const {
    return JoinPath(batch_.Base.ProjectDir, name);
}

QStringList WorkingSet::OutputNames() const {
    QStringList names{prj_.Og1, prj_.Og2, prj_.Ohy, prj_.Osm, prj_.Osp, prj_.Owq};
    if (RunsKz()) {
        names << lis_.Iro << lis_.Irn << lis_.Out << lis_.Hyt;
    }
    return names;
}

QStringList WorkingSet::DeletedNames() const {
    return QStringList{LisName(), PrjName()} + layout_.AlsoDeleted;
}

QStringList WorkingSet::AllNames() const {
    QStringList names = DeletedNames();
    names << prj_.Ikw << prj_.Iso << prj_.Igr << lis_.Isd << kCommandFileName;
    if (RunsKz()) {
        names << lis_.Inp;
    }
    if (layout_.WaterQuality) {
        names << prj_.Iwq;
    }
    return names + layout_.AlsoWritten + OutputNames();
}

QStringList WorkingSet::SharedInputNames() const {
    QStringList names;
    if (!RunsKz()) {
        names << prj_.Irn << prj_.Iro;
    }
    if (layout_.BaseSediment) {
        names << prj_.Isd;
    }
    names.removeAll(QString());
    return names;
}

void WorkingSet::CheckSharedInputs() const {
    for (const auto& [path, contents] : sharedInputs_) {
        if (Contents(path) != contents) {
            throw Error(
                "This file has changed since the simulations began, so the runs would no longer "
                "share one scenario. The simulations stop here; the rows written so far stay.",
                path);
        }
    }
}

void WorkingSet::WriteInputs(ProjectModel& model) const {
    constexpr WriteMode kMode = WriteMode::Plain;
    model.Vegetation.WedgeFeedback = 0;
    if (RunsKz()) {
        fileio::WriteInpFile(Path(lis_.Inp), model.Source, kMode);
    }
    fileio::WriteIsoFile(Path(prj_.Iso), model.Soil, kMode);
    fileio::WriteIsdFile(Path(lis_.Isd), model.Sediment, kMode);
    fileio::WriteIgrFile(Path(prj_.Igr), model.Vegetation, kMode);
    fileio::WriteIkwFile(Path(prj_.Ikw), model.OverlandFlow, batch_.Base.WaterQuality, kMode);
    if (layout_.WaterQuality) {
        fileio::WriteIwqFile(Path(prj_.Iwq), model.WaterQuality, kMode);
    }
}

void WorkingSet::WriteProjects() const {
    QStringList commands;
    if (RunsKz()) {
        WriteLines(Path(LisName()), fileio::LisLines(lis_), WriteMode::Plain);
        if (layout_.RecordsKzLine) {
            commands << command_file::RunLine(Path(kKzProgram), Path(LisName()));
        }
    }
    WriteLines(Path(PrjName()), fileio::PrjLines(prj_, layout_.WaterQuality), WriteMode::Plain);
    commands << command_file::RunLine(Path(kLorvenProgram), Path(PrjName()))
             << command_file::kPauseLine;
    WriteLines(Path(kCommandFileName), commands, WriteMode::Plain);
}

int WorkingSet::RunModels() const {
    const auto run = [&](const char* program, const QString& project) {
        return RunModelAndWait(Path(program), Path(project), batch_.Base.ProjectDir,
                               batch_.Control);
    };
    const int kzCode = RunsKz() ? run(kKzProgram, LisName()) : 0;
    const int lorvenCode = run(kLorvenProgram, PrjName());
    const bool cutOff = lorvenCode == kStillRunning && batch_.Control.CancelRequested();
    return cutOff ? kStillRunning : CombineExitCodes(kzCode, lorvenCode);
}

}  // namespace lorven::ExecRun
