#pragma once

#include "platform/chart_data.h"
#include "project/records.h"

// The line charts of a project's inputs. Each needs at least one row.
namespace lorven::PlotRoutines {

/// A spike for every sample, standing on the smallest rate: minutes against millionths.
ChartData HyetographChart(const Series& rainfall, const QString& yTitle);
/// A line through the samples: minutes against millionths.
ChartData HydrographChart(const Series& runoff, const QString& yTitle);

/// The elevation along the strip, from 0 at its upper edge.
ChartData SegmentProfileChart(const std::vector<Segment>& segments);

/// How a caption names a series file: its path from the first "inputs" folder on, or all of it.
QString SeriesDisplayName(const QString& path);

}  // namespace lorven::PlotRoutines
