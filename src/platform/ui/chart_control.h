#pragma once

#include <QWidget>

#include "platform/chart_data.h"

class QCustomPlot;

namespace lorven {

/// Shows one chart, at whatever size it is given.
class ChartControl : public QWidget {
    Q_OBJECT

public:
    explicit ChartControl(QWidget* parent = nullptr);

    /// The chart as it is drawn: its scales hold the ranges that the axes show.
    const ChartData& Data() const { return chart_; }
    void SetData(const ChartData& chart);
    /// Whether the chart would be drawn as the one shown now.
    bool Shows(const ChartData& chart) const;

    /// Puts the chart on the clipboard as a vector picture and a bitmap, with its data as text.
    /// Both have the control's proportions, and text that can be read on a page.
    void EditCopy();

    /// The size that a layout gives the control when there is room for it.
    void SetPreferredSize(QSize size);
    QSize sizeHint() const override { return preferredSize_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();

    ChartData chart_;
    QCustomPlot* plot_;
    QSize preferredSize_;
};

}  // namespace lorven
