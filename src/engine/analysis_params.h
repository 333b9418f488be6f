#pragma once

#include <algorithm>
#include <array>

// The eight parameters that the analyses vary and the eleven results that they judge. Both orders
// are those of the result files; the enumerators index every array of the analyses.
namespace lorven {

enum AnalysisParam : int {
    kCurveNumber,
    kErodibility,
    kCropFactor,
    kPracticeFactor,
    kSatConductivity,  ///< In cm/h throughout the analyses.
    kInitWaterContent,
    kParticleDiameter,
    kStemSpacing,
};
inline constexpr int kParamCount = 8;
/// The parameters before this one belong to the source area.
inline constexpr AnalysisParam kFirstStripParam = kSatConductivity;

enum AnalysisOutput : int {
    kFldROmm,
    kFldROm3,
    kVFSROmm,
    kVFSROm3,
    kVFSINFm3,
    kFldSEDkg,
    kFldSEDconc,
    kVFSSEDkg,
    kVFSSEDconc,
    kSDR,
    kRDR,
};
inline constexpr int kOutputCount = 11;

using ParamValues = std::array<double, kParamCount>;
using OutputValues = std::array<double, kOutputCount>;

/// Which models an analysis runs.
enum class AnalysisMode { None, FilterStripOnly, BothModels };

struct Limits {
    double Minimum;
    double Maximum;

    constexpr double Clamp(double value) const { return std::clamp(value, Minimum, Maximum); }
};

inline constexpr std::array<Limits, kParamCount> ParamLimits = {{
    {10, 100},
    {0.01, 0.701},
    {0.05, 1.0000001},
    {0.05, 1.000001},
    {0.0000002, 50.01},
    {0.000001, 0.75},
    {0.000001, 0.1},
    {0.02, 30.01},
}};

/// How far below saturation an initial water content that the soil can't hold is put, cm³/cm³.
inline constexpr double kSaturationMargin = 0.01;

/// The decimals with which labels and reports show each value.
inline constexpr std::array<int, kParamCount> ParamDecimals = {1, 3, 3, 3, 4, 3, 5, 2};
inline constexpr std::array<int, kOutputCount> OutputDecimals = {3, 2, 3, 2, 3, 3, 4, 2, 4, 3, 3};

}  // namespace lorven
