#include "engine/step_range.h"

#include <cmath>

namespace lorven {
namespace {

/// The part of a step by which rounding may miss the end: (0.3 - 0.1) / 0.1 is just short of 2.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

std::optional<std::vector<double>> StepRange::Values(int limit) const {
    std::vector<double> values;
    if (Increment == 0) {
        return values;
    }
    const double steps = (Last - First) / Increment;
    if (std::isnan(steps) || steps + kRoundingSlack >= limit) {
        return std::nullopt;
    }
    for (int step = 0; step <= steps + kRoundingSlack; ++step) {
        const bool atEnd = step > 0 && step >= steps - kRoundingSlack;
        values.push_back(atEnd ? Last : First + step * Increment);
    }
    return values;
}

}  // namespace lorven
