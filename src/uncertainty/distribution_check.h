#pragma once

#include "engine/monte_carlo.h"

namespace lorven::Uncertainty {

/// Throws, saying what to change, when no sample can be drawn from the distribution.
void CheckDistribution(const ParamDistribution& distribution);

}  // namespace lorven::Uncertainty
