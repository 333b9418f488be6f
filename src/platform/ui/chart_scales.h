#pragma once

#include <QStringList>

#include "platform/chart_data.h"

// The arithmetic of the chart control: ranges, tick numbers and what falls inside the plot.
namespace lorven {

inline constexpr int kMaxAxisDivisions = 100;

/// True for a range that an axis can show: of some width, and far from overflowing.
bool IsDrawableRange(double minimum, double maximum);

/// The chart with the scales that it is drawn to. An automatic scale gets round limits around the
/// data (and stays Auto); a fixed range of no width is widened.
ChartData WithDrawnScales(ChartData chart);

/// The value of major tick `index`, counted from 0 at the minimum.
double TickValue(const ValueScale& scale, int index);
/// The numbers of all major ticks, in one notation and with digits enough to tell them apart.
QStringList TickLabels(const ValueScale& scale);

bool IsInside(const ChartPoint& point, const ValueScale& x, const ValueScale& y);

/// The parts of the line through `points` that lie inside the plot, each as a run of points.
std::vector<std::vector<ChartPoint>> VisibleRuns(const std::vector<ChartPoint>& points,
                                                 const ValueScale& x, const ValueScale& y);

}  // namespace lorven
