/*
 * Decides whether a calibration may start with the given coarse fraction and diameter. New values
 * are compared with new values and ranges with ranges, and a contradiction blocks the start. If
 * just one row is on "No", the start is allowed with a message that asks the user to check.
 */
#include "calibration/coarse_check.h"

#include "project/numbers.h"
#include "project/records.h"
#include "project/sediment_check.h"

namespace lorven {
namespace {

bool ValuesDisagree(const RowSetting& coarse, const RowSetting& diameter) {
    return FindDiameterConflict(LeadingNumber(coarse.New), LeadingNumber(diameter.New),
                                EvenShare::CountsAsCoarse) != DiameterConflict::None;
}

bool RangesDisagree(const RowSetting& coarse, const RowSetting& diameter) {
    const double coarseMin = LeadingNumber(coarse.Min);
    const double coarseMax = LeadingNumber(coarse.Max);
    const double dpMin = LeadingNumber(diameter.Min);
    const double dpMax = LeadingNumber(diameter.Max);
    return coarseMax > coarseMin && dpMax > dpMin &&
           ((coarseMin >= kCoarseMajority && dpMax <= kCoarseDiameterCm) ||
            (coarseMax <= kCoarseMajority && dpMin >= kCoarseDiameterCm));
}

}  // namespace

CoarseDpVerdict CheckCoarseDp(const RowSetting& coarse, const RowSetting& diameter) {
    if (coarse.Choice == diameter.Choice) {
        if ((coarse.Choice == RowChoice::Change && ValuesDisagree(coarse, diameter)) ||
            (coarse.Choice == RowChoice::Calibrate && RangesDisagree(coarse, diameter))) {
            return {false,
                    "For COARSE >=0.5, DP must be >=0.0037 or for COARSE <=0.5, DP must be <= "
                    "0.0037"};
        }
        return {};
    }
    // A row on "No" has its value in the project, which the calibration doesn't read.
    if (coarse.Choice == RowChoice::No) {
        return {true,
                "Check your values of COARSE to be sure that for  DP>= 0.0037, Coarse must be >= "
                "0.5, or for DP <= 0.0037, COARSE must be <= 0.5. Click ok to continue"};
    }
    if (diameter.Choice == RowChoice::No) {
        return {true,
                "Check your values of DP to be sure that for COARSE >=0.5, DP must be >= 0.0037 or "
                "for COARSE <= 0.5, DP must be <= 0.0037. Click ok to continue"};
    }
    // Reached, for instance, when one row is on "Change" and the other on "Calibrate": a single
    // value isn't compared with a range.
    return {};
}

}  // namespace lorven
