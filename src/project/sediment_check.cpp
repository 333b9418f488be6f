/*
 * Sets the median diameter against the side on which most particles lie, and finds no conflict
 * when it equals kCoarseDiameterCm.
 */
#include "project/sediment_check.h"

#include "project/records.h"

namespace lorven {

DiameterConflict FindDiameterConflict(double coarseFraction, double diameterCm, EvenShare even) {
    if (coarseFraction < kCoarseMajority) {
        return diameterCm > kCoarseDiameterCm ? DiameterConflict::TooCoarse
                                              : DiameterConflict::None;
    }
    // Smaller fractions have returned already, so `even` settles the case of exactly half.
    const bool mostlyCoarse = coarseFraction > kCoarseMajority || even == EvenShare::CountsAsCoarse;
    return mostlyCoarse && diameterCm < kCoarseDiameterCm ? DiameterConflict::TooFine
                                                          : DiameterConflict::None;
}

}  // namespace lorven
