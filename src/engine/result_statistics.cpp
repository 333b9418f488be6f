/*
 * Reduces the runs of a result file to figures for one quantity at a time. InputColumn and
 * OutputColumn pull the quantity out of the runs, then Describe and the coefficients of variation
 * sum it up. Describe gives zeros for an empty column.
 */
#include "engine/result_statistics.h"

#include <cmath>
#include <numeric>

#include "project/numbers.h"

namespace lorven {

ColumnStatistics Describe(std::span<const double> values) {
    if (values.empty()) {
        return {};
    }
    const auto count = static_cast<double>(values.size());
    const auto [minimum, maximum] = std::ranges::minmax(values);
    // Rounding can carry the mean of equal values past them, which would give them a deviation.
    const double mean =
        std::clamp(std::accumulate(values.begin(), values.end(), 0.0) / count, minimum, maximum);

    // For 2, 4 and 9 the mean is 5, the squares add up to 26, and dividing by 3 - 1 gives the
    // variance 13.
    double squares = 0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    const double variance = count > 1 ? squares / (count - 1) : 0;
    return {minimum, maximum, mean, variance, std::sqrt(variance)};
}

double CoefficientOfVariation(double stdDev, double mean, double forZeroMean) {
    const double percent = mean != 0 ? stdDev * 100 / mean : forZeroMean;
    // A mean close to 0 can push the quotient past the range of a double; it is then treated like
    // a mean of 0.
    return std::isfinite(percent) ? percent : forZeroMean;
}

double CoefficientOfVariationOfPositive(const ColumnStatistics& column) {
    // A negative mean would give a negative percentage.
    return column.Mean > 0 ? CoefficientOfVariation(column.StdDev, column.Mean) : 0;
}

std::vector<double> InputColumn(std::span<const RunValues> runs, int input) {
    std::vector<double> column(runs.size());
    std::ranges::transform(runs, column.begin(), [=](auto& run) { return run.Inputs[input]; });
    return column;
}

std::vector<double> OutputColumn(std::span<const RunValues> runs, int output) {
    std::vector<double> column(runs.size());
    std::ranges::transform(runs, column.begin(), [=](auto& run) { return run.Outputs[output]; });
    return column;
}

QString ResultStatistics::FilterAndRainText(const QLocale& locale) const {
    return "Filter Length = " + RoundToDecimals(ResultsFilterLength, 1, locale) +
           " m - Rain = " + RoundToDecimals(ResultsRainfall, 1, locale) + " mm";
}

}  // namespace lorven
