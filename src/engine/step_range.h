#pragma once

#include <optional>
#include <vector>

namespace lorven {

/// Values from `First` towards `Last` in equal steps, upwards or downwards.
struct StepRange {
    double First = 0;
    double Last = 0;
    double Increment = 0;

    /// Every value that doesn't pass `Last`; one that reaches it up to rounding is `Last` itself.
    /// Empty when the increment is 0 or leads away; nothing when there are more than `limit`.
    std::optional<std::vector<double>> Values(int limit) const;

    bool operator==(const StepRange&) const = default;
};

}  // namespace lorven
