#pragma once

#include <QSize>

#include "platform/chart_data.h"

class QCustomPlot;

// The look of a chart: how ChartControl turns its data into the parts of a QCustomPlot.
namespace lorven {

/// Gives a new plot what every chart has: a title, a place for the legend, fonts and a grid.
void PrepareChartPlot(QCustomPlot& plot);

/// Replaces the plot's contents by a chart that went through WithDrawnScales. Titles, tick numbers
/// and the legend are fitted to `size`, which the plot takes on.
void DrawChart(QCustomPlot& plot, const ChartData& chart, QSize size);

}  // namespace lorven
