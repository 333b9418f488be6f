#pragma once

#include <QString>
#include <optional>

#include "engine/analysis_params.h"

// What the set-up windows accept in the boxes of a parameter's row.
namespace lorven::Sensitivity {

/// Why a value is refused, and the text that takes its place.
struct Correction {
    QString Message;
    QString Text;
};

/// For a base value, a minimum or a maximum. The initial water content may reach the soil's
/// saturated water content; every other parameter stays within its ParamLimits.
std::optional<Correction> CheckValue(AnalysisParam param, double value, double satWaterContent);

/// For an increment, which may be 0 but not negative.
std::optional<Correction> CheckIncrement(AnalysisParam param, double increment);

}  // namespace lorven::Sensitivity
