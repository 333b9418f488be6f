/*
 * Works out the numbers that a chart is drawn with: the limits and divisions of both axes, the
 * tick values and labels, and the stretches of a line that fall between the limits.
 * WithDrawnScales comes first, because the tick functions divide by MajorDivision and take the
 * logarithm of the range, and Resolve makes both fit for that. Nothing is kept between calls.
 */
#include "platform/ui/chart_scales.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace lorven {
namespace {

constexpr double kLargestValue = 1e200;
constexpr double kSmallestSpan = 1e-200;
// Values closer than this, relative to their size, differ by rounding only.
constexpr double kRoundingNoise = 1e-10;
constexpr int kAutoDivisions = 6;

// NaN and the infinities fail this comparison too. The limit is low enough for the difference of
// two such values to stay finite.
bool IsDrawable(double value) {
    return std::abs(value) <= kLargestValue;
}

// The value has to be above 0. The small addition makes up for a logarithm rounded to just below a
// whole number, so that 1000 gives 3 and not 2.
int DecimalExponent(double value) {
    return static_cast<int>(std::floor(std::log10(value) + kRoundingNoise));
}

// A lone value gets a tenth of itself on either side: 50 becomes 45 to 55. For 0 that margin is 0
// as well, so the scale becomes 0 to 1.
void Widen(ValueScale& scale) {
    if (IsDrawableRange(scale.Minimum, scale.Maximum)) {
        return;
    }
    const double value = scale.Minimum;
    const double margin = std::abs(value) / 10;
    const bool fits = IsDrawableRange(value - margin, value + margin);
    scale.Minimum = fits ? value - margin : 0;
    scale.Maximum = fits ? value + margin : 1;
}

// For 3 to 47 the least step is 7.33 and the decade 1. A step of 5 is too small, so it stays 10,
// and the scale becomes 0 to 50 in 5 divisions. Rounding both ends outwards can lead to 7
// divisions.
void RoundOutwards(ValueScale& scale) {
    const double leastStep = (scale.Maximum - scale.Minimum) / kAutoDivisions;
    const double decade = std::pow(10.0, DecimalExponent(leastStep));
    double step = 10 * decade;
    // The factors fall, so the last one to reach leastStep is the smallest that does.
    for (const double factor : {5.0, 2.5, 2.0, 1.0}) {
        step = factor * decade >= leastStep ? factor * decade : step;
    }
    const double first = std::floor(scale.Minimum / step + kRoundingNoise);
    const double last = std::ceil(scale.Maximum / step - kRoundingNoise);
    scale.Minimum = first * step;
    scale.Maximum = last * step;
    scale.MajorDivision = static_cast<int>(last - first);
}

void Resolve(ValueScale& scale, std::vector<double> values) {
    // Unusable or reversed fixed limits are replaced from the data as well, but Auto keeps its
    // value.
    const bool fromData = scale.Auto || !IsDrawable(scale.Minimum) || !IsDrawable(scale.Maximum) ||
                          scale.Minimum > scale.Maximum;
    if (fromData) {
        std::erase_if(values, [](double value) { return !IsDrawable(value); });
        scale.Minimum = values.empty() ? 0 : *std::min_element(values.begin(), values.end());
        scale.Maximum = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    }
    Widen(scale);
    if (fromData) {
        RoundOutwards(scale);
    }
    scale.MajorDivision = std::clamp(scale.MajorDivision, 1, kMaxAxisDivisions);
    scale.MinorDivision = std::clamp(scale.MinorDivision, 1, kMaxAxisDivisions);
}

/// Narrows the stretch [enter, leave] of the way from `from` to `to` to what the scale covers.
void Narrow(double from, double to, const ValueScale& scale, double& enter, double& leave) {
    const double slack = (scale.Maximum - scale.Minimum) * kRoundingNoise;
    const double low = scale.Minimum - slack;
    const double high = scale.Maximum + slack;
    if (!IsDrawable(from) || !IsDrawable(to) || std::max(from, to) < low ||
        std::min(from, to) > high) {
        // As enter starts at 0 and only grows, -1 rules the segment out, whatever the other axis
        // allows.
        leave = -1;
    } else if (from != to) {
        const double atLow = (low - from) / (to - from);
        const double atHigh = (high - from) / (to - from);
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
}

}  // namespace

bool IsDrawableRange(double minimum, double maximum) {
    return IsDrawable(minimum) && IsDrawable(maximum) &&
           maximum - minimum > std::max(kSmallestSpan, std::abs(maximum) * kRoundingNoise);
}

ChartData WithDrawnScales(ChartData chart) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const ChartSeries& series : chart.Series) {
        for (const ChartPoint& point : series.Points) {
            xs.push_back(point.X);
            ys.push_back(point.Y);
        }
    }
    for (const ChartBar& bar : chart.Bars) {
        // A bar stands on 0; cut off there, its length would mislead.
        ys.insert(ys.end(), {0, bar.Value});
    }
    Resolve(chart.XAxis.Scale, std::move(xs));
    Resolve(chart.YAxis.Scale, std::move(ys));
    return chart;
}

double TickValue(const ValueScale& scale, int index) {
    const double value = std::lerp(scale.Minimum, scale.Maximum, 1.0 * index / scale.MajorDivision);
    return std::abs(value) < (scale.Maximum - scale.Minimum) * kRoundingNoise ? 0 : value;
}

QStringList TickLabels(const ValueScale& scale) {
    const int largest = DecimalExponent(std::max(std::abs(scale.Minimum), std::abs(scale.Maximum)));
    const int exponent = largest >= 6 || largest < -3 ? largest : 0;
    const double unit = std::pow(10.0, exponent);
    const double step = (scale.Maximum - scale.Minimum) / scale.MajorDivision / unit;

    // Three digits of the step, less the zeros that every label would end in.
    QStringList labels;
    // With 0 to 1 in 5 divisions the step is 0.2, so this starts at 3 decimals and drops to 1,
    // where 0.2 no longer ends in 0. At no decimals it has to stop, or 10 and 20 would lose zeros
    // that count.
    for (int decimals = std::max(0, 2 - DecimalExponent(step));; --decimals) {
        labels.clear();
        for (int index = 0; index <= scale.MajorDivision; ++index) {
            labels << QString::number(TickValue(scale, index) / unit, 'f', decimals);
        }
        const auto endsInZero = [](const QString& label) { return label.endsWith('0'); };
        if (decimals == 0 || !std::all_of(labels.cbegin(), labels.cend(), endsInZero)) {
            break;
        }
    }
    for (QString& label : labels) {
        if (label.toDouble() == 0) {
            label = "0";
        } else if (exponent != 0) {
            // Reading the text back normalizes it: with exponent 6, the label 0.5 becomes 5E+05.
            const double rounded = QString("%1E%2").arg(label).arg(exponent).toDouble();
            label = QString::number(rounded, 'E', QLocale::FloatingPointShortest);
        }
    }
    return labels;
}

bool IsInside(const ChartPoint& point, const ValueScale& x, const ValueScale& y) {
    // A segment of no length passes the same test as a line, so both treat the edges alike.
    return !VisibleRuns({point, point}, x, y).empty();
}

std::vector<std::vector<ChartPoint>> VisibleRuns(const std::vector<ChartPoint>& points,
                                                 const ValueScale& x, const ValueScale& y) {
    std::vector<std::vector<ChartPoint>> runs;
    bool runIsOpen = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ChartPoint& from = points[i - 1];
        const ChartPoint& to = points[i];
        const auto along = [&](double share) {
            return ChartPoint{std::lerp(from.X, to.X, share), std::lerp(from.Y, to.Y, share)};
        };
        double enter = 0;
        double leave = 1;
        Narrow(from.X, to.X, x, enter, leave);
        Narrow(from.Y, to.Y, y, enter, leave);
        if (enter <= leave) {
            if (!runIsOpen) {
                runs.push_back({along(enter)});
            }
            runs.back().push_back(along(leave));
        }
        // A segment that was cut before its end closes the run. With Y limited to 5, a line from
        // (0,0) over (10,10) to (20,0) gives two runs, one ending near (5,5) and one starting near
        // (15,5).
        runIsOpen = enter <= leave && leave == 1;
    }
    return runs;
}

}  // namespace lorven
