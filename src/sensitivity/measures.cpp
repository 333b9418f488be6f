/*
 * Turns a sweep of runs into one sensitivity per step: SensitivitySeries walks the steps in order
 * and keeps the latest value, which stands in wherever MeasureAt can't find one.
 */
#include "sensitivity/measures.h"

#include <optional>

#include "engine/result_reader.h"

namespace lorven::Sensitivity {
namespace {

std::optional<double> MeasureAt(std::size_t step, Measure measure, std::span<const double> x,
                                std::span<const double> y) {
    // The lower bound is 1, not 0, so that the base run stays out of the differences. With four
    // entries in x, step 1 uses runs 1 and 2, step 2 uses 1 and 3, and step 3 uses 2 and 3.
    const std::size_t before = std::max<std::size_t>(step - 1, 1);
    const std::size_t after = std::min(step + 1, x.size() - 1);
    const double dx = x[after] - x[before];
    if (dx == 0) {
        return std::nullopt;
    }
    double value = (y[after] - y[before]) / dx;
    if (measure != Measure::Absolute) {
        const std::size_t reference = measure == Measure::Relative ? step : 0;
        if (y[reference] == 0) {
            return std::nullopt;
        }
        value = value * x[reference] / y[reference];
    }
    return IsUsableValue(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<double> SensitivitySeries(Measure measure, std::span<const double> x,
                                      std::span<const double> y) {
    std::vector<double> series;
    double value = 0;
    for (std::size_t step = 1; step < x.size(); ++step) {
        value = MeasureAt(step, measure, x, y).value_or(value);
        // The value of step n lands at index n - 1, so callers must shift by one against x.
        series.push_back(value);
    }
    return series;
}

}  // namespace lorven::Sensitivity
