#pragma once

#include "charts/excel_graph.h"
#include "design/design_results.h"
#include "platform/ui/shown_files.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The Design menu, and what it keeps for as long as the program runs.
class DesignAnalysis {
public:
    /// Attaches itself to the menu items and to the viewer's "View Graphical Results".
    explicit DesignAnalysis(Workbench& bench);
    Q_DISABLE_COPY_MOVE(DesignAnalysis)

private:
    void SetupDesignProjects();
    /// Runs the design that `plan` gives once the base projects are saved.
    void Run(const std::function<DesignSetup()>& plan);

    /// Reads the results from the file, for the charts to show from now on.
    void ReadResults(const QString& path);
    /// The file has changed: the charts draw what it holds now, as the viewer shows it, or
    /// nothing when it can no longer be read.
    void ReadChangedResults();
    /// The charts show these results from now on, until the file at `path` that they were read
    /// `from` changes.
    void TakeResults(DesignPlotData results, const QString& path = {}, FileStamps from = {});
    void WarnOfMissingRuns() const;

    void ViewDesignResults();
    std::optional<QString> PickDesignResultsCsv() const;
    void ShowDesignResults(const QString& path);

    Workbench& bench_;
    DesignPlotData results_;
    QString resultsPath_;
    /// The stamps of the results file, taken before it was read.
    FileStamps resultsFrom_;
    ShownFiles resultsFile_;
    /// Names the results file of the last run.
    DesignGraphRequest graphRequest_;
};

}  // namespace lorven
