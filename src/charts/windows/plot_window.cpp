/*
 * Builds a chart window and carries the user's edits from one chart to the next. Draw takes a
 * chart with its source files and closes the chart's editor first; Redraw takes new values for the
 * same files and keeps the editor. Both pass the new chart through KeepingEdits while the old one
 * is still shown, for that is where the edits are read. Resizing and changes of window state end
 * in FitChart.
 */
#include "charts/windows/plot_window.h"

#include "charts/windows/chart_editor.h"

namespace lorven {
namespace {

constexpr QSize kChartSize = TwipsSize(6495, 3615);
constexpr QSize kButtonSize = TwipsSize(1692, 372);
constexpr int kButtonGapPixels = 105 / kTwipsPerPixel;
constexpr double kMaximizedShare = 0.8;

}  // namespace

PlotWindow::PlotWindow(Desktop& desktop, const PlotWindowForm& form, QString owner)
    : ChartWindow(desktop, form.Caption, form.Size, form.ChartName),
      caption_(form.Caption),
      owner_(std::move(owner)) {
    const bool hasBars = form.Type == ChartType::Bar;
    const auto openEditor = hasBars ? PlotRoutines::OpenChartEditor : PlotRoutines::OpenGraphEditor;
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {MakeCopyButton(form.CopyCaption), MakePrintButton(),
                                MakeButton("cmdEditPlot", "Edit Plot",
                                           [this, openEditor] { openEditor(Desk(), Chart()); })}) {
        button->setMinimumSize(button->sizeHint().expandedTo(kButtonSize));
        buttons->addWidget(button);
    }
    buttons->addStretch();

    ShowChart({.Type = form.Type}, {});
    Chart().setMinimumSize(kChartSize);
    FitChart(kMaximizedShare);
    QVBoxLayout* column = Column({&Chart(), buttons, Stretch{}});
    column->setSpacing(kButtonGapPixels);
    contents_ = Row({column, Stretch{}});
    SetContents(contents_);
    if (hasBars) {
        SetColors(widget(), kLightGrey, Qt::black);
    }
}

void PlotWindow::Draw(ChartData chart, DrawnFrom madeFrom, const QString& caption) {
    PlotRoutines::CloseEditorOf(Desk(), Chart());
    ShowChart(KeepingEdits(std::move(chart)), std::move(madeFrom));
    // An empty caption brings back the window's own, so that of an earlier chart doesn't stay.
    setWindowTitle(caption.isEmpty() ? caption_ : caption);
}

bool PlotWindow::Redraw(ChartData chart) {
    // The edits go in before the comparison, or a title typed by the user would count as a
    // difference.
    chart = KeepingEdits(std::move(chart));
    if (Chart().Shows(chart)) {
        return true;
    }
    // What the user has typed into "Edit Plot" stays: the chart keeps its titles and scales.
    ShowRedrawnChart(chart);
    PlotRoutines::KeepEditorOf(Desk(), Chart());
    return false;
}

ChartData PlotWindow::KeepingEdits(ChartData chart) const {
    const ChartData& shown = Chart().Data();
    if (chart.Title.isEmpty()) {
        chart.Title = shown.Title;
    }
    if (chart.YAxis.Scale.Auto) {
        chart.YAxis.Scale = shown.YAxis.Scale;
    }
    return chart;
}

void PlotWindow::SetSideControls(QLayout* controls) {
    contents_->insertLayout(0, controls);
}

void PlotWindow::FitChart(double shareWhenMaximized) {
    // With a share of 0.8, a maximised window of 1000 by 700 gives a chart of 800 by 560.
    Chart().SetPreferredSize(isMaximized() ? size() * shareWhenMaximized : kChartSize);
}

void PlotWindow::OnUnload() {
    PlotRoutines::CloseEditorOf(Desk(), Chart());
}

void PlotWindow::OnClose() {
    // The owner is looked up by name because it may be unloaded by now; then there is nothing to
    // restore.
    if (ChildWindow* owner = Desk().Find(owner_)) {
        owner->ReturnToNormalState();
    }
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
    FitChart(kMaximizedShare);
    ChartWindow::resizeEvent(event);
}

void PlotWindow::changeEvent(QEvent* event) {
    ChartWindow::changeEvent(event);
    // Qt resizes the window before it reports the new state.
    if (event->type() == QEvent::WindowStateChange) {
        // The resize event may still have seen the old state, so the size is chosen again.
        FitChart(kMaximizedShare);
    }
}

}  // namespace lorven
