/*
 * Connects the Design menu to the set-up window, the runs, the results viewer and the charts.
 * Setting up opens both base projects and shows the window, whose plan comes back to Run and goes
 * through RunBatch. Finished runs and picked files both end in ReadResults, which hands the data
 * to TakeResults. That method replaces the results, their path and their stamps together and
 * follows the file, so a later change to it reaches an open chart window. Because reading comes
 * before taking, a file that can't be read leaves the former results in place, except when the
 * followed file itself has changed.
 */
#include "design/windows/design_analysis.h"

#include "analysis/windows/base_projects.h"
#include "analysis/windows/batches.h"
#include "analysis/windows/result_commands.h"
#include "charts/windows/excel_graph_window.h"
#include "design/design_runs.h"
#include "design/windows/design_chart_window.h"
#include "design/windows/design_setup_window.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_editor.h"
#include "editors/windows/viewers.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven {
namespace {

/// Remembers the chosen results file until the next analysis is set up. It is never shown.
class DesignAnalysisWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmDesAnalysis";

    // The button's handler keeps `bench` and `request` by reference, so both must outlive the
    // window. A click passes on the request as it stands by then, which the last run has set.
    DesignAnalysisWindow(Workbench& bench, const DesignGraphRequest& request)
        : ChildWindow(bench.Desk(), "Design Analysis", {}) {
        connect(&bench, &Workbench::AnalysisEnded, this, &ChildWindow::Unload);
        SetContents(Column({
            path_,
            MakeButton("cmdGraph", "Graph Selected Output (Excel installed)",
                       [&] { ExcelGraphWindow::Open(bench.Desk(), bench.ProjectDir(), request); }),
        }));
    }

    std::optional<QString> Path() const {
        // The label's text is the only store of the path, so its starting text has to stand for
        // "none chosen".
        return path_->text() == kNoFile ? std::nullopt : std::optional(path_->text());
    }
    void SetPath(const QString& path) { path_->setText(path); }

private:
    static constexpr const char* kNoFile = "No file selected";

    QLabel* path_ = MakeLabel(kNoFile, "lblDesignResults");
};

/// Whether the design charts can be drawn from the file, as they would be when it is read.
bool HoldsDesignResults(const QString& path) {
    try {
        // The file is read in full and the data dropped. Only an Error counts as "no"; other
        // exceptions pass through.
        DesignRoutines::ReadDesignResults(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool LoadDesignKzProject(Workbench& bench) {
    // A KZ project that is already open is taken without asking, unlike the other base project,
    // for which the user is asked each time.
    if (!bench.Kz.IsNamed() && !AskForKzProject(bench)) {
        return false;
    }
    ExecRun::LoadBaseKzInputs(bench);
    return true;
}

bool LoadDesignLorvenProject(Workbench& bench) {
    if (!AskForLorvenProject(bench)) {
        return false;
    }
    // This comes before the inputs are loaded, so that they are read from a project that already
    // has its water quality settled.
    if (!HoldsTypedFlow(bench)) {
        bench.LoadHidden<ProjectEditor>().TakeWaterQualityFromIkw();
    }
    ExecRun::LoadBaseLorvenInputs(bench);
    return true;
}

}  // namespace

// The handlers below and the one for file changes hold `this`, so the object must stay at its
// address for as long as they can be called.
DesignAnalysis::DesignAnalysis(Workbench& bench)
    : bench_(bench), resultsFile_(bench.Desk(), nullptr, [this] { ReadChangedResults(); }) {
    bench.OnMenu("mnuSetVFSDesign", [this] {
        UnloadAnalysisForms(bench_);
        SetupDesignProjects();
    });
    bench.OnMenu("mnuDesignResults", [this] { ViewDesignResults(); });
    QObject::connect(&bench.Main(), &MainWindow::GraphicalResultsRequested, &bench.Main(), [this] {
        Desktop& desktop = bench_.Desk();
        // The viewer's button is running its handler already.
        desktop.Attempt([&] {
            // The charts are those of the file that the viewer shows, which a later run may not
            // have written.
            if (const auto* viewer = desktop.Find<GeneralViewer>();
                viewer && !SameFile(viewer->ShownPath(), resultsPath_)) {
                ReadResults(viewer->ShownPath());
            }
            // The window is given the members themselves, not copies, so results taken later reach
            // it without a new window.
            desktop.LoadHidden<DesignChartWindow>(desktop, results_, resultsFrom_).Open();
        });
    });
}

void DesignAnalysis::SetupDesignProjects() {
    // Cancelling the first question skips the second, and no window is shown.
    if (!LoadDesignKzProject(bench_) || !LoadDesignLorvenProject(bench_)) {
        return;
    }
    auto& window = bench_.LoadHidden<DesignSetupWindow>(
        DesignSetupWindow::Actions{[this](const std::function<DesignSetup()>& plan) { Run(plan); },
                                   [this] { ViewDesignResults(); }});
    window.ShowKzBase();
    window.ShowLorvenBase();
    window.Show();
}

void DesignAnalysis::Run(const std::function<DesignSetup()>& plan) {
    std::optional<QString> resultsPath;
    RunBatch(bench_, [&]() -> BatchDriver {
        // The plan is worked out while the driver is being made, so a box that can't be used
        // throws before any simulation starts. The driver then owns its setup, whereas
        // `resultsPath` belongs to this call and must be filled before RunBatch returns.
        return [&, setup = plan()](const Batch& batch) {
            QObject::connect(&batch.Control, &BatchRunControl::RunsStarted, &batch.Control, [&] {
                // The path is set only once runs start. If the batch ends before that, it stays
                // empty and the charts keep the results they had.
                resultsPath = DesignRoutines::DesignResultsPath(batch.Base, setup);
            });
            graphRequest_.DesignCsvPath = setup.DesignCsvPath;
            DesignRoutines::RunDesignSimulations(batch, setup);
            // After a cancel the editors stay as the user had them.
            if (!batch.Control.CancelRequested()) {
                bench_.Hide<ProjectEditor>();
                bench_.Hide<KzProjectEditor>();
            }
        };
    });
    // This also holds for a batch cancelled after its runs had started: the rows written until
    // then are read, and the user is told of missing runs.
    if (resultsPath) {
        ReadResults(*resultsPath);
        WarnOfMissingRuns();
    }
}

void DesignAnalysis::ReadResults(const QString& path) {
    // The stamps are taken before reading. If the file is written in between, they are out of date
    // and the change is noticed; taken afterwards, they would hide it.
    FileStamps stamps = StampFiles({path});
    TakeResults(DesignRoutines::ReadDesignResults(path), path, std::move(stamps));
}

void DesignAnalysis::ReadChangedResults() {
    try {
        if (FileExists(resultsPath_)) {
            ReadResults(resultsPath_);
            return;
        }
    } catch (const Error&) {
        // The viewer shows what the file holds now; there is nothing in it to chart.
    }
    // The path and the stamps are emptied along with the data, so nothing points to the unreadable
    // file any more.
    TakeResults({});
}

void DesignAnalysis::TakeResults(DesignPlotData results, const QString& path, FileStamps from) {
    // The members are replaced before the chart window is told, because it looks at them through
    // its references.
    results_ = std::move(results);
    // When called by way of ReadChangedResults, `path` is resultsPath_ itself, so the member
    // mustn't be cleared or moved from before this line.
    resultsPath_ = path;
    resultsFrom_ = from;
    resultsFile_.Follow(std::move(from));
    if (auto* charts = bench_.Desk().Find<DesignChartWindow>()) {
        charts->TakeNewResults();
    }
}

void DesignAnalysis::WarnOfMissingRuns() const {
    if (const QString note = DesignRoutines::MissingRunsNote(results_); !note.isEmpty()) {
        bench_.Prompt().Message(note, MessageIcon::Warning);
    }
}

void DesignAnalysis::ViewDesignResults() {
    const std::optional<QString> picked = PickDesignResultsCsv();
    auto& memory = bench_.LoadHidden<DesignAnalysisWindow>(graphRequest_);
    // A cancelled pick falls back on the file chosen earlier in this analysis; with neither there
    // is nothing to view.
    const std::optional<QString> path = picked ? picked : memory.Path();
    if (!path) {
        return;
    }
    // Reading comes first, so a file that can't be read throws here and is neither remembered nor
    // shown.
    ReadResults(*path);
    memory.SetPath(*path);
    ShowDesignResults(*path);
    WarnOfMissingRuns();
}

std::optional<QString> DesignAnalysis::PickDesignResultsCsv() const {
    return PickResultFile(bench_, "Design Results (*.csv) | *.csv",
                          "Cancelling Design output file for analysis");
}

void DesignAnalysis::ShowDesignResults(const QString& path) {
    auto& viewer = bench_.Show<GeneralViewer>();
    viewer.SetReport(path, {}, StampFiles({path}));
    Misc1::ViewGeneralOutputFile(bench_, path, "txt");
    // The viewer gets the test rather than its answer, so it can put the question to the file it
    // shows.
    viewer.OfferGraphs(&HoldsDesignResults);
    if (ExceedsSizeLimit(path)) {
        bench_.Prompt().Message(
            QString("The file is longer than %1 bytes, so its text is not shown. "
                    "The charts have all of it.")
                .arg(kMaxPickedFileBytes));
    }
}

}  // namespace lorven
