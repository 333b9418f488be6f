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
    /// The window named `owner` returns to its normal state when this one is closed.
    PlotWindow(Desktop& desktop, const PlotWindowForm& form, QString owner);

    /// Replaces the chart. Where the new one has no title or an automatic Y scale, what the user
    /// has set through "Edit Plot" stays. The window follows no file until it is told to again.
    void Draw(ChartData chart);

protected:
    /// Puts further controls at the left of the chart.
    void SetSideControls(QLayout* controls);
    /// Gives the chart this share of a maximised window, until the window is resized.
    void FitChart(double shareWhenMaximized);

    void OnUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString owner_;
    QHBoxLayout* contents_;
};

}  // namespace lorven
