#pragma once

#include "charts/labelled_chart.h"
#include "platform/ui/chart_control.h"
#include "platform/ui/child_window.h"

namespace lorven {

/// A window around one chart that can be copied and printed. Windows derive from one of its two
/// arrangements, PlotWindow and LabelledChartWindow.
class ChartWindow : public ChildWindow {
public:
    ChartControl& Chart() const { return *chart_; }

protected:
    ChartWindow(Desktop& desktop, const QString& caption, QSize size, const QString& chartName);

    /// Shows the chart, which was drawn from what the files held when they were stamped, and
    /// follows them: once one of them holds something else, the window is put away. A chart drawn
    /// from a window's form was drawn from the files that the window follows, and what that window
    /// writes into them itself is no change (ChildWindow::NoteOwnWrite). This is the one way
    /// in which a chart window gets its chart, so none can show a file's old contents.
    void ShowChart(const ChartData& chart, DrawnFrom madeFrom);
    /// Replaces the chart with one drawn from the values that the window it was drawn from has
    /// just written into the files that it follows (DrawnFrom::Redraw).
    void ShowRedrawnChart(const ChartData& chart);

    QPushButton* MakeCopyButton(const QString& caption = "Copy to Clipboard");
    QPushButton* MakePrintButton();

private:
    ChartControl* chart_;
};

/// A chart with a column of figures beside it, and the buttons Copy, Print and Dismiss.
class LabelledChartWindow : public ChartWindow {
public:
    /// Shows the plot in the window of that name, which is loaded at `size` if need be. All plots
    /// of one window have the same labels. The window is put away once one of the files that the
    /// plot was `madeFrom` changes.
    static void Open(Desktop& desktop, const QString& name, QSize size, const LabelledChart& plot,
                     const DrawnFrom& madeFrom);

    LabelledChartWindow(Desktop& desktop, QSize size, const std::vector<ChartLabel>& labels);

private:
    QHash<QString, QLabel*> labels_;
};

}  // namespace lorven
