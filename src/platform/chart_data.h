#pragma once

#include <QString>
#include <vector>

// A chart as plain data: logic builds one, and a chart window draws it.
namespace lorven {

enum class ChartType { XY, Bar };

/// The range of an axis and its divisions.
struct ValueScale {
    bool Auto = true;  ///< The chart picks the other four values from the data.
    double Minimum = 0;
    double Maximum = 0;
    int MajorDivision = 5;  ///< The number of labelled steps from Minimum to Maximum.
    int MinorDivision = 1;  ///< The number of parts that ticks cut each of those steps into.

    bool operator==(const ValueScale&) const = default;
};

inline ValueScale FixedScale(double minimum, double maximum, int majorDivision, int minorDivision) {
    return {false, minimum, maximum, majorDivision, minorDivision};
}

/// Where the X axis crosses the Y axis.
struct AxisIntersection {
    bool Auto = true;               ///< At 0, or at the bottom when 0 is out of range.
    double Point = 0;               ///< The Y value of the crossing, unless Auto.
    bool LabelsInsidePlot = false;  ///< The X numbers follow the axis into the plot.

    bool operator==(const AxisIntersection&) const = default;
};

struct ChartAxis {
    QString Title;
    ValueScale Scale;

    bool operator==(const ChartAxis&) const = default;
};

struct ChartPoint {
    double X = 0;
    double Y = 0;

    bool operator==(const ChartPoint&) const = default;
};

/// One line of an XY chart. Its points are joined in their order, not sorted by X.
struct ChartSeries {
    QString Label;
    std::vector<ChartPoint> Points;

    bool operator==(const ChartSeries&) const = default;
};

struct ChartBar {
    QString Label;
    double Value = 0;

    bool operator==(const ChartBar&) const = default;
};

struct ChartData {
    ChartType Type = ChartType::XY;
    QString Title;
    ChartAxis XAxis;  ///< A bar chart uses only its title.
    ChartAxis YAxis;
    AxisIntersection Intersection;
    std::vector<ChartSeries> Series;  ///< What an XY chart shows.
    std::vector<ChartBar> Bars;       ///< What a bar chart shows.
    bool ShowLegend = false;          ///< Names each series by its label.

    bool operator==(const ChartData&) const = default;
};

/// An XY chart of one line, with automatic scales.
inline ChartData LineChart(std::vector<ChartPoint> points, const QString& xTitle,
                           const QString& yTitle) {
    return {.XAxis = {xTitle}, .YAxis = {yTitle}, .Series = {{.Points = std::move(points)}}};
}

}  // namespace lorven
