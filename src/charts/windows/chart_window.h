#pragma once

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

    QPushButton* MakeCopyButton(const QString& caption = "Copy to Clipboard");
    QPushButton* MakePrintButton();

private:
    ChartControl* chart_;
};

/// A chart with a column of figures beside it, and the buttons Copy, Print and Dismiss.
class LabelledChartWindow : public ChartWindow {
public:
    struct Label {
        QString Name;
        QString Text;
    };

    /// The first label is the heading of the column.
    LabelledChartWindow(Desktop& desktop, QSize size, const QList<Label>& labels);

    /// Replaces the caption, the chart and the texts of the named labels, and shows the window.
    void Draw(const QString& caption, const ChartData& chart, const QList<Label>& labels);

private:
    QHash<QString, QLabel*> labels_;
};

}  // namespace lorven
