#pragma once

#include "charts/windows/chart_window.h"

namespace lorven {

/// What tells one PlotWindow from another.
struct PlotWindowForm {
    const char* Name;
    const char* Caption;
    QSize Size;
    const char* ChartName;
    const char* CopyCaption = "Copy to Clipboard";
    ChartType Type = ChartType::XY;
};

/// A chart above the buttons Copy, Print and Edit. The chart has a fixed size, except while the
/// window is maximised.
class PlotWindow : public ChartWindow {
public:
    /// The window named `owner` returns to its normal state when the user closes this one.
    PlotWindow(Desktop& desktop, const PlotWindowForm& form, QString owner);

    /// Replaces the chart, which was drawn from what the files held when they were stamped, and
    /// follows them (ChartWindow::ShowChart). Where the new chart has no title or an automatic Y
    /// scale, what the user has set through "Edit Plot" stays. The caption names what the chart
    /// shows; without one the window has its own.
    void Draw(ChartData chart, DrawnFrom madeFrom, const QString& caption = {});
    /// The same for a chart drawn anew from the values that its window has written itself
    /// (DrawnFrom::Redraw): it goes on following the same files. True when it looks as before.
    bool Redraw(ChartData chart);

protected:
    /// Puts further controls at the left of the chart.
    void SetSideControls(QLayout* controls);
    /// Gives the chart this share of a maximised window, until the window is resized.
    void FitChart(double shareWhenMaximized);

    void OnUnload() override;
    void OnClose() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The chart with what the user has set through "Edit Plot" where it has nothing of its own.
    ChartData KeepingEdits(ChartData chart) const;

    QString caption_;
    QString owner_;
    QHBoxLayout* contents_;
};

}  // namespace lorven
