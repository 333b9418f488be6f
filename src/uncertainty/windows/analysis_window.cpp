/*
 * Shows a loaded Monte-Carlo result file and offers plots and a report of it. A picked path goes
 * to the window's Read, and TakeResults turns the reader's contents into results_, which the plot
 * and report commands then use. The file's distribution codes decide which inputs can be chosen.
 */
#include "uncertainty/windows/analysis_window.h"

#include <QScopeGuard>

#include "analysis/windows/result_commands.h"
#include "analysis/windows/results_window.h"
#include "charts/windows/chart_window.h"
#include "charts/windows/info_window.h"
#include "project/numbers.h"
#include "uncertainty/plots.h"
#include "uncertainty/report.h"

namespace lorven::Uncertainty {
namespace {

// Indexed by input number, in the same order as the file's distribution codes.
constexpr std::array<const char*, kParamCount> kInputCaptions = {
    "KZ - Curve Number",
    "KZ - Soil Erodibitily",
    "KZ - C Factor",
    "KZ = P Factor",
    "LORV - Ksat, Green Ampt",
    "LORV -ThetaI, Green Ampt",
    "LORV - Particle Class Diameter",
    "LORV - Vegetation Stem Spacing",
};

// Ties the name of a chart window to the two functions that make its chart, so that Plot can serve
// both buttons with the same code.
struct PlotKind {
    const char* WindowName;
    LabelledChart (*OfInput)(const UncertaintyResults&, int);
    LabelledChart (*OfOutput)(const UncertaintyResults&, int);
};
constexpr PlotKind kFrequency = {"frmPlotDist", PlotInputFrequency, PlotOutputFrequency};
constexpr PlotKind kCumulative = {"frmPlotCDF", PlotInputCdf, PlotOutputCdf};

/// Of options that exclude each other, Qt lets none clear itself.
void Deselect(QRadioButton& option) {
    option.setAutoExclusive(false);
    option.setChecked(false);
    // Turned on again at once, so that the next option chosen clears the others as usual.
    option.setAutoExclusive(true);
}

class AnalysisWindow : public ResultsWindow {
public:
    static constexpr const char* kName = "frmUncAnalyze";

    explicit AnalysisWindow(Workbench& bench)
        : ResultsWindow(bench, TwipsSize(11100, 4900), "lblUncResultsFile") {
        QLayout* commands = Row({
            MakeResultsButton("cmdPlotFreq", "Plot Frequency Distributions",
                              [this] { Plot(kFrequency); }),
            MakeResultsButton("cmdPlotCdf", "Plot Cumulative Probability",
                              [this] { Plot(kCumulative); }),
            MakeResultsButton("cmdOutputDistributions", "Output Distribution Data",
                              [this] { WriteUncertaintyReport(); }),
        });
        QList<LayoutItem> inputs{MakeLabel("Select Input Parameter", "Label1", {.Bold = true})};
        for (int input = 0; input < kParamCount; ++input) {
            // Appended in input order, so a button's position in inputs_ is the input number that
            // Plot and TakeResults work with.
            inputs_ << MakeOption(IndexedName("Option1", input), kInputCaptions[input]);
            inputs << inputs_.last();
        }
        QLayout* outputs = Column({MakeLabel("Select Output Parameter", "Label2", {.Bold = true}),
                                   MakeOutputOptions(), commands});
        SetContents(Column({
            Row({MakeTitle("Uncertainty Analysis ", "Label4"), Stretch{}, simulations_}),
            Row({Column(inputs << Stretch{}), outputs}),
            MakeFileRows("Change  UncResults File", [&bench] { AnalyzeUncertaintyResults(bench); }),
        }));
    }

private:
    QStringList TakeResults(ResultReader& reader) override {
        auto& note = Desk().Show<InfoWindow>(Desk());
        // Takes the note away on every way out, also when loading throws.
        const QScopeGuard dismiss([&note] { note.Unload(); });
        note.SetText("Reading and Processing " + reader.Path());
        // Loading keeps the event loop from running, so the note has to be painted now or it would
        // stay blank until the work is over.
        note.repaint();

        // If this throws, the assignment doesn't happen: results_ and the options keep the state
        // of the file loaded before.
        results_ = LoadUncertaintyResults(reader);
        for (int input = 0; input < kParamCount; ++input) {
            inputs_[input]->setEnabled(results_.IsVaried(input));
            if (!results_.IsVaried(input)) {
                // Disabling a button leaves it checked, so an input chosen for the previous file
                // could still be plotted although this file doesn't vary it.
                Deselect(*inputs_[input]);
            }
        }
        simulations_->setText("Results Based on " + NumberText(results_.UncertaintySimCount) +
                              " Simulations");
        return results_.Warnings();
    }

    // Plots the chosen input if there is one, and otherwise the chosen output. With neither
    // chosen, the click does nothing.
    void Plot(const PlotKind& kind) {
        const std::optional<int> input = Selected(inputs_);
        const std::optional<int> output = SelectedOutput();
        if (input || output) {
            LabelledChartWindow::Open(
                Desk(), kind.WindowName, TwipsSize(10000, 4400),
                input ? kind.OfInput(results_, *input) : kind.OfOutput(results_, *output),
                ResultsFile());
        }
    }

    void WriteUncertaintyReport() {
        const QStringList lines = UncertaintyReport(results_);
        WriteReport(Bench(), "UncResult.out", lines, lines, ResultsFile());
    }

    // Holds no simulations until TakeResults has run. Each successful load replaces it as a whole.
    UncertaintyResults results_;
    QList<QRadioButton*> inputs_;
    // Made by its initializer, before the constructor's body places it in the layout. TakeResults
    // later replaces the text with the count.
    QLabel* simulations_ = MakeLabel("Number of Simulations:", "lblNsims");
};

}  // namespace

void AnalyzeUncertaintyResults(Workbench& bench) {
    // Without a picked path the window is neither loaded nor given anything to read.
    if (const std::optional<QString> path =
            PickResultFile(bench, "Uncertainty Results (*.txt) | *.txt",
                           "Canceling uncertainty results file for analysis")) {
        bench.LoadHidden<AnalysisWindow>().Read(*path);
    }
}

}  // namespace lorven::Uncertainty
