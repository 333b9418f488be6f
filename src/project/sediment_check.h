#pragma once

namespace lorven {

/// How a median diameter can contradict the share of coarse particles.
enum class DiameterConflict { None, TooFine, TooCoarse };

/// What goes with a sediment of which exactly half is coarse.
enum class EvenShare { FitsAnyDiameter, CountsAsCoarse };

/// Where most particles are coarse the median one is too, and the same holds for fine.
DiameterConflict FindDiameterConflict(double coarseFraction, double diameterCm, EvenShare even);

}  // namespace lorven
