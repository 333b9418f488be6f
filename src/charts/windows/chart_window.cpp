/*
 * Gives a window one chart with buttons to copy and print it, and builds the arrangement that has
 * a column of figures beside the chart. Open gets the window by name, hands it the chart together
 * with the files it was drawn from, sets the caption and the label texts, and only then shows it.
 */
#include "charts/windows/chart_window.h"

#include "charts/windows/info_window.h"
#include "charts/windows/print_preview_window.h"

namespace lorven {

ChartWindow::ChartWindow(Desktop& desktop, const QString& caption, QSize size,
                         const QString& chartName)
    : ChildWindow(desktop, caption, size), chart_(Named(chartName, new ChartControl(this))) {}

void ChartWindow::ShowChart(const ChartData& chart, DrawnFrom madeFrom) {
    chart_->SetData(chart);
    FollowFiles(std::move(madeFrom));
}

void ChartWindow::ShowRedrawnChart(const ChartData& chart) {
    chart_->SetData(chart);
}

QPushButton* ChartWindow::MakeCopyButton(const QString& caption) {
    return MakeButton("cmdCopyPlot", caption, [this] {
        chart_->EditCopy();
        Desk().Show<InfoWindow>(Desk());
    });
}

QPushButton* ChartWindow::MakePrintButton() {
    return MakeButton("cmdPrintPlot", "Print Plot", [this] {
        // The preview works on the copied chart, so the copy has to come first.
        chart_->EditCopy();
        Desk().LoadHidden<PrintPreviewWindow>(Desk()).ShowCopiedChart(chart_->size(),
                                                                      FollowedFiles());
    });
}

LabelledChartWindow::LabelledChartWindow(Desktop& desktop, QSize size,
                                         const std::vector<ChartLabel>& labels)
    : ChartWindow(desktop, {}, size, "chtNormal") {
    QList<LayoutItem> figures;
    for (const auto& [name, text] : labels) {
        // The list is empty only on the first pass, so the first label alone is bold. Each label
        // is also kept by name, which is how Open finds it.
        labels_[name] = MakeWrappedLabel(text, name, {.Bold = figures.isEmpty()});
        figures << labels_[name];
    }
    figures << Stretch{}
            << Row({MakeCopyButton(), MakePrintButton(), MakeCloseButton("cmdDismiss", "Dismiss")});

    Chart().setMinimumSize(TwipsSize(4935, 3735));
    QHBoxLayout* contents = Row({&Chart(), Column(figures)});
    contents->setStretchFactor(&Chart(), 1);
    contents->setSpacing(2 * fontMetrics().averageCharWidth());
    SetContents(contents);
}

void LabelledChartWindow::Open(Desktop& desktop, const QString& name, QSize size,
                               const LabelledChart& plot, const DrawnFrom& madeFrom) {
    // The labels given here serve only a window that is newly made. One that is already loaded
    // still has the texts of its last plot, so the loop below sets them all again.
    auto& window = desktop.LoadHiddenAs<LabelledChartWindow>(name, desktop, size, plot.Labels);
    window.ShowChart(plot.Chart, madeFrom);
    window.setWindowTitle(plot.Caption);
    for (const ChartLabel& label : plot.Labels) {
        Q_ASSERT(window.labels_.contains(label.Name));
        window.labels_.value(label.Name)->setText(label.Text);
    }
    window.Show();
}

}  // namespace lorven
