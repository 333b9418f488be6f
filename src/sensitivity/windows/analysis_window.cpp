/*
 * Provides the window in which a sensitivity file is plotted and reported. ReadSensitivityResults
 * asks for the file and has the window read it; TakeResults then loads it into results_, the one
 * state that the plots and the report draw on. Each plot button carries an entry of kPlots, whose
 * function turns results_ and the selected output into a chart. All charts go to one window name.
 */
#include "sensitivity/windows/analysis_window.h"

#include "analysis/windows/result_commands.h"
#include "analysis/windows/results_window.h"
#include "charts/windows/chart_window.h"
#include "sensitivity/plots.h"
#include "sensitivity/report.h"

namespace lorven::Sensitivity {
namespace {

// Plot uses the same name to find the chart on show and to open the next one, so the two must
// agree.
constexpr const char* kChartWindowName = "frmPlotSen";

// Ties a button to the function that makes its chart. A new plot needs only another entry in
// kPlots, as the constructor makes a button for each.
struct PlotKind {
    const char* ButtonName;
    const char* Caption;
    LabelledChart (*Plot)(const SensitivityResults&, int output);
};

constexpr std::array<PlotKind, 4> kPlots = {{
    {"cmdPlot", "Plot Selected Output", PlotOutputVsInput},
    {"cmdPlotAbsSen", "Plot Selected Output (Absolute Sensitivity)", PlotAbsSensitivity},
    {"cmdPlotRBaseSen", "Plot Selected Output (Relative Base Sensitivity)", PlotRelBaseSensitivity},
    {"cmdPlotRelSen", "Plot Selected Output (Relative Sensitivity)", PlotRelSensitivity},
}};

class AnalysisWindow : public ResultsWindow {
public:
    static constexpr const char* kName = "frmSenAnalyze";

    explicit AnalysisWindow(Workbench& bench)
        : ResultsWindow(bench, TwipsSize(9200, 5000), "lblSenResultsFile") {
        QList<LayoutItem> commands;
        for (const PlotKind& kind : kPlots) {
            // The reference held by the button stays valid after the loop, because it refers to an
            // element of kPlots, which lives as long as the program.
            commands << MakeResultsButton(kind.ButtonName, kind.Caption,
                                          [this, &kind] { Plot(kind); });
        }
        commands << Stretch{}
                 << MakeResultsButton("cmdOutputSenResults", "Output Sensitivity Results",
                                      [this] { WriteSensitivityReport(); });
        SetContents(Column({
            Row({MakeTitle("Sensitivity Analysis for: "), parameter_, Stretch{}}),
            Row({Column({MakeLabel("Select Output Parameter:", {}, {.Bold = true}),
                         MakeOutputOptions()}),
                 Column(commands)}),
            MakeFileRows("Change Sensitivity File", [&bench] { ReadSensitivityResults(bench); }),
        }));
    }

private:
    QStringList TakeResults(ResultReader& reader) override {
        // If loading throws, the assignment doesn't take place, so the earlier results and the
        // parameter's name both stay as they were.
        results_ = LoadSensitivityResults(reader);
        parameter_->setText(results_.ParamName());
        return results_.Warnings();
    }

    void Plot(const PlotKind& kind) {
        const std::optional<int> output = SelectedOutput();
        if (!output) {
            return;
        }
        // This can throw, for example when the file has too few steps. It runs before the chart
        // window is touched, so a chart already on show remains.
        LabelledChart plot = kind.Plot(results_, *output);
        // Once a chart has moved the X numbers into the plot, they stay there for the next ones.
        if (const auto* shown = Desk().Find<LabelledChartWindow>(kChartWindowName)) {
            // An absolute sensitivity plot sets this flag itself. If a relative one is drawn while
            // that chart is open, its own false is turned into true here.
            plot.Chart.Intersection.LabelsInsidePlot |=
                shown->Chart().Data().Intersection.LabelsInsidePlot;
        }
        LabelledChartWindow::Open(Desk(), kChartWindowName, TwipsSize(10000, 4700), plot,
                                  ResultsFile());
    }

    void WriteSensitivityReport() {
        // Both copies are made from the same results in one go and handed over together, with the
        // message following only once WriteReport has returned.
        const ReportText report = SensitivityReport(results_);
        const QString path =
            WriteReport(Bench(), "SenResult.out", report.File, report.Viewer, ResultsFile());
        Prompt().Message("Done writing output to " + path);
    }

    SensitivityResults results_;
    // Made before the constructor's body runs, which puts it into the layout. The text shows until
    // TakeResults sets the parameter's name.
    QLabel* parameter_ = MakeTitle("Place Parameter Name here", "lblParameter");
};

}  // namespace

void ReadSensitivityResults(Workbench& bench) {
    // The file is chosen first, so cancelling neither loads a window nor disturbs the results of
    // one that is open. The button for changing the file comes through here as well.
    if (const std::optional<QString> path =
            PickResultFile(bench, "Sensitivity Results (*.sen) | *.sen",
                           "Cancelling Sensitivity output file for analysis")) {
        bench.LoadHidden<AnalysisWindow>().Read(*path);
    }
}

}  // namespace lorven::Sensitivity
