/*
 * Draws one delivery ratio at a time from results that the window only refers to, with a button at
 * the side for each ratio. Plot builds the chart from the current results and passes it with the
 * file's stamps to the base class for drawing. The runoff chart is the one that opens the window,
 * so PlotDesignRdr also fits and shows it.
 */
#include "design/windows/design_chart_window.h"

#include "editors/windows/viewers.h"

namespace lorven {
namespace {

constexpr PlotWindowForm kForm{DesignChartWindow::kName, "Results Graphs", TwipsSize(8355, 5145),
                               "chthyd"};
constexpr QSize kSideButtonSize = TwipsSize(1335, 615);
/// How much of a maximised window the chart takes after "Plot RDR".
constexpr double kRunoffChartShare = 0.7;

}  // namespace

DesignChartWindow::DesignChartWindow(Desktop& desktop, const DesignPlotData& results,
                                     const FileStamps& from)
    : PlotWindow(desktop, kForm, GeneralViewer::kName),
      results_(results),
      from_(from),
      pollutant_(
          MakeButton("cmdGraphPDR", "Plot PDR", [this] { Plot(DeliveryRatio::Pollutant); })) {
    auto* side = new QVBoxLayout;
    for (QPushButton* button :
         {MakeButton("cmdGraphRDR", "Plot RDR", [this] { PlotDesignRdr(); }),
          MakeButton("cmdGraphSDR", "Plot SDR", [this] { Plot(DeliveryRatio::Sediment); }),
          pollutant_, MakeHelpButton(kDesignHelpTopic)}) {
        // Each button gets at least the common size, and more where its caption needs it.
        button->setMinimumSize(button->sizeHint().expandedTo(kSideButtonSize));
        side->addWidget(button);
    }
    side->addStretch();
    SetSideControls(side);
    move(TwipsPoint(120, 420));
    pollutant_->setEnabled(results_.HasPollutant);
}

void DesignChartWindow::Open() {
    // The window may have been resized before it was put away, so the usual size is set again
    // before the chart is fitted.
    SetSize(kForm.Size);
    PlotDesignRdr();
}

void DesignChartWindow::TakeNewResults() {
    // The chart on it was drawn from the former results, so it goes out of sight until Open draws
    // a new one.
    hide();
    pollutant_->setEnabled(results_.HasPollutant);
}

void DesignChartWindow::Plot(DeliveryRatio ratio) {
    Draw(DesignRoutines::DeliveryRatioChart(results_, ratio), from_);
}

void DesignChartWindow::PlotDesignRdr() {
    Plot(DeliveryRatio::Runoff);
    FitChart(kRunoffChartShare);
    Show();
}

}  // namespace lorven
