/*
 * Turns rainfall, runoff and segment records into line charts with fixed axes. The hyetograph
 * starts from the finished hydrograph chart and redraws its points, so both share units and
 * scales, while the profile adds up the slopes of the segments. The axis ranges come from the
 * smallest and largest points.
 */
#include "charts/plot_data.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/os/paths.h"

namespace lorven::PlotRoutines {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kRateScale = 1e6;
constexpr int kDivisions = 5;
constexpr double kProfileMargin = 0.05;
constexpr double kLevelProfileDepthM = 0.1;

using Points = std::vector<ChartPoint>;

std::pair<double, double> FindMinMax(const Points& points, double ChartPoint::*coordinate) {
    // An empty range has no smallest or largest element, so there must be at least one point.
    const auto [least, most] = std::ranges::minmax(points, {}, coordinate);
    return {least.*coordinate, most.*coordinate};
}

}  // namespace

ChartData HyetographChart(const Series& rainfall, const QString& yTitle) {
    ChartData chart = HydrographChart(rainfall, yTitle);
    const double base = chart.YAxis.Scale.Minimum;
    Points spikes;
    for (const ChartPoint& sample : chart.Series.front().Points) {
        // Three points at the same time draw the spike up from the base and down again; between
        // samples the line runs along the base.
        spikes.insert(spikes.end(), {{sample.X, base}, sample, {sample.X, base}});
    }
    chart.Series.front().Points = std::move(spikes);
    return chart;
}

ChartData HydrographChart(const Series& runoff, const QString& yTitle) {
    Points points;
    for (const SeriesPoint& sample : runoff) {
        // A sample at 120 s with a rate of 0.000005 is drawn at 2 min and 5.
        points.push_back({sample.Time / kSecondsPerMinute, sample.Rate * kRateScale});
    }
    // The ranges are taken before the points are moved into the chart.
    const auto [firstTime, lastTime] = FindMinMax(points, &ChartPoint::X);
    const auto [lowestRate, highestRate] = FindMinMax(points, &ChartPoint::Y);

    ChartData chart = LineChart(std::move(points), "Time (min)", yTitle);
    chart.XAxis.Scale = FixedScale(firstTime, lastTime, kDivisions, kDivisions);
    chart.YAxis.Scale = FixedScale(lowestRate, highestRate, kDivisions, kDivisions);
    return chart;
}

ChartData SegmentProfileChart(const std::vector<Segment>& segments) {
    Points points = {{0, 0}};
    for (const Segment& segment : segments) {
        const ChartPoint start = points.back();
        // Distance is where the segment ends, counted from the start of the strip, and a positive
        // slope leads down. Segments ending at 2 m with slope 0.1 and at 5 m with slope 0.2 give
        // elevations of -0.2 and then -0.8.
        points.push_back(
            {segment.Distance, start.Y + (start.X - segment.Distance) * segment.Slope});
    }
    const auto [nearest, farthest] = FindMinMax(points, &ChartPoint::X);
    const auto [lowest, highest] = FindMinMax(points, &ChartPoint::Y);
    const double right = farthest + kProfileMargin * (farthest - nearest);
    // Elevations from -0.8 to 0 put the bottom at -0.84. A level profile has no height to take a
    // share of, so a fixed depth keeps the range from being zero.
    const double bottom =
        lowest - (highest == lowest ? kLevelProfileDepthM : kProfileMargin * (highest - lowest));

    ChartData chart = LineChart(std::move(points), "Distance (m)", "Elevation (m)");
    chart.XAxis.Scale = FixedScale(0, right, kDivisions, 1);
    chart.YAxis.Scale = FixedScale(bottom, highest, kDivisions, 1);
    // The axes cross at the lower edge of the elevation range.
    chart.Intersection = {.Auto = false, .Point = bottom};
    return chart;
}

QString SeriesDisplayName(const QString& path) {
    const qsizetype start = path.indexOf(QRegularExpression(R"(inputs[\\/])"));
    // The search gives -1 when there is no such folder, and the limit of 0 then keeps the whole
    // path.
    return TrimRight(path.mid(std::max<qsizetype>(start, 0)));
}

}  // namespace lorven::PlotRoutines
