#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/analysis_params.h"
#include "engine/batch.h"
#include "engine/buffer_summary.h"

namespace lorven::ExecRun {

/// Where the drivers differ in the files of their runs.
struct WorkingSetLayout {
    QString Name = "uncert";  ///< Of the two projects and their inputs.
    AnalysisMode Mode = AnalysisMode::BothModels;
    /// For the filter strip alone: the model reads the base project's own sediment file.
    bool BaseSediment = false;
    /// The filter-strip project has the water-quality files.
    bool WaterQuality = false;
    /// tempbat.bat, the user's record of how to repeat a run, names the source-area model too.
    bool RecordsKzLine = true;
    /// What goes at the normal end besides the two projects, by name in the project directory.
    QStringList AlsoDeleted;
    /// What the batch writes besides the models' files, such as its log, by name in the project
    /// directory. It stays after the batch, and no result file nor file of the base projects may
    /// be one of them.
    QStringList AlsoWritten;
};

/// What came of one run.
struct RunResult {
    int ReturnCode = 0;  ///< 0 only when the models succeeded and there is a summary.
    std::optional<BufferSummary> Summary;
};

/// The files that a batch runs the models on, and the one step that all drivers share.
class WorkingSet {
public:
    /// Writes nothing yet, and takes note of the base projects' files that every run reads. Throws
    /// when a working file would be one of the base projects' own, or another project of the
    /// user's.
    WorkingSet(const Batch& batch, WorkingSetLayout layout);

    /// Throws when `path` is a working file or belongs to the base projects.
    void CheckResultFile(const QString& path) const;
    /// Asks the user for a result file and checks it. When none is chosen it throws `refusal`,
    /// followed by the name.
    QString ChooseResultFile(QString name, const QString& refusal) const;

    /// Writes the inputs (always without wedge feedback), runs the models and reads their summary.
    /// Nothing that an earlier run left behind can be taken for this run's output. Throws when a
    /// file of the base projects that the models read has changed since the batch began: the
    /// runs would no longer share one scenario.
    RunResult Run(ProjectModel model) const;

    /// Where the water-quality summary of the last run is, if it left one.
    QString WaterQualitySummaryPath() const { return Path(prj_.Owq); }

    /// The normal end of a batch: removes the working projects, except in debug mode.
    void CleanUp() const;

private:
    bool RunsKz() const { return layout_.Mode == AnalysisMode::BothModels; }
    QString Path(const QString& name) const;
    QString LisName() const { return layout_.Name + ".lis"; }
    QString PrjName() const { return layout_.Name + ".prj"; }
    QStringList OutputNames() const;
    QStringList DeletedNames() const;
    QStringList AllNames() const;
    QStringList SharedInputNames() const;
    void CheckSharedInputs() const;

    /// The one way that outputs go before a run: under every spelling of their names.
    void RemoveOutputs() const;
    void WriteInputs(ProjectModel& model) const;
    void WriteProjects() const;
    int RunModels() const;

    const Batch& batch_;
    WorkingSetLayout layout_;
    KzProjectFileList lis_;
    ProjectFileList prj_;
    /// The full paths and contents of the base projects' files that the runs read, as the batch
    /// began; no contents for a file that wasn't there.
    std::vector<std::pair<QString, std::optional<QByteArray>>> sharedInputs_;
};

}  // namespace lorven::ExecRun
