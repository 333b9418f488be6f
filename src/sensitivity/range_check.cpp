/*
 * Decides whether a number typed for a parameter may stay, and words the refusal if not. Both
 * checks look up the parameter's row of texts, and return nothing when the number is accepted.
 * Otherwise they return a message and the text to put in its place; changing the box is left to
 * the caller.
 */
#include "sensitivity/range_check.h"

#include <cmath>

#include "project/numbers.h"

namespace lorven::Sensitivity {
namespace {

struct RowTexts {
    const char* BelowLimit;
    const char* AboveLimit;
    const char* BadIncrement;
    const char* UsualIncrement;
};

constexpr const char* kMinimumIncrement = "Minimum increment must be greater than 0";
constexpr const char* kSoilIncrement = "Increment must be greater than 0.0";

// Indexed by AnalysisParam, so the rows must keep the order of that enum. The limit texts are only
// beginnings, to which CheckValue adds the number.
constexpr std::array<RowTexts, kParamCount> kRowTexts = {{
    {"Minimum Curve Number (CN) must be greater than",
     "Maximum Curve Number (CN) must be <=", kMinimumIncrement, " 5"},
    {"Minimum Soil Erodibility (K) must be greater than",
     "Maximum Soil Erodibility (K) must be <=", kMinimumIncrement, " 0.05"},
    {"Minimum C factor must be greater than", "Maximum C factor must be <=", kMinimumIncrement,
     " 0.1"},
    {"Minimum P factor must be greater than", "Maximum P factor must be <=", kMinimumIncrement,
     " 0.1"},
    {"Minimum Ksat must be >", "Maximum Ksat must be <=", kSoilIncrement, " 0.2"},
    {"Minimum ThetaI must be greater than", "Maximum ThetaI must be <=", kSoilIncrement, " 0.05"},
    {"Minimum DP must be greater than", "Maximum DP must be <=", kMinimumIncrement, " 0.0005"},
    {"Minimum Stem Spacing (SS) must be greater than",
     "Maximum Stem Spacing (SS) must be <=", "Minimum Increment must be greater than 0", " 0.5"},
}};

}  // namespace

std::optional<Correction> CheckValue(AnalysisParam param, double value, double satWaterContent) {
    const RowTexts& texts = kRowTexts[param];
    const Limits& limits = ParamLimits[param];
    if (value < limits.Minimum) {
        const QString limit = NumberText(limits.Minimum);
        return Correction{texts.BelowLimit + limit + " Reseting to this", limit};
    }
    // The upper limit here is the soil's own, not the one in ParamLimits. A value equal to it is
    // accepted, but a higher one is replaced by a number that lies kSaturationMargin below it.
    // With 0.45 as the saturated content, 0.45 stays and 0.5 is refused.
    if (param == kInitWaterContent) {
        if (value > satWaterContent) {
            return Correction{
                texts.AboveLimit + NumberText(satWaterContent) + ", the Saturated Water Content",
                NumberText(satWaterContent - kSaturationMargin)};
        }
    } else if (value > limits.Maximum) {
        const QString limit = NumberText(limits.Maximum);
        return Correction{texts.AboveLimit + limit + ", Reseting to this", limit};
    }
    return std::nullopt;
}

std::optional<Correction> CheckIncrement(AnalysisParam param, double increment) {
    // A NaN fails the first comparison and an infinity the second, so both are refused along with
    // negative numbers.
    if (increment >= 0 && std::isfinite(increment)) {
        return std::nullopt;
    }
    return Correction{kRowTexts[param].BadIncrement, kRowTexts[param].UsualIncrement};
}

}  // namespace lorven::Sensitivity
