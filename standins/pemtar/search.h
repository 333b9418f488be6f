#pragma once

#include <functional>
#include <vector>

namespace lorven::standin {

/// A place in the unit cube: for each unknown, the share of the way from its Min to its Max.
using Position = std::vector<double>;

/// The position of the lowest cost found in at most `budget` trials: a scatter over the whole
/// cube, then a pattern search from the best of those.
Position Minimise(const std::function<double(const Position&)>& cost, int dimensions, int budget);

}  // namespace lorven::standin
