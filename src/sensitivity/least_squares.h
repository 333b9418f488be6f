#pragma once

#include <span>

#include "engine/result_statistics.h"

namespace lorven::Sensitivity {

/// Stands for the logarithm of a value that isn't above 0, and for a coefficient out of range.
inline constexpr double kFitMarker = -99999;
/// The coefficients of a fit that wasn't made.
inline constexpr double kNoCoefficient = -999999;

enum class FitStatus {
    Made,
    NoVariance,    ///< X or Y is as good as constant, so no fit was made.
    MarkedPoints,  ///< Made, but from points of which some stand as kFitMarker.
};

/// A straight line through the points (X, Y), which are x and y or their logarithms.
struct Fit {
    FitStatus Status = FitStatus::NoVariance;
    /// A variance below 5E-08 counts as 0 here, and so does its standard deviation.
    ColumnStatistics X;
    ColumnStatistics Y;
    double A = kNoCoefficient;
    double B = kNoCoefficient;
    double Correlation = 0;
};

/// y = A + B x
Fit FitLinear(std::span<const double> x, std::span<const double> y);
/// y = A exp(B x), fitted through (x, ln y).
Fit FitExponential(std::span<const double> x, std::span<const double> y);
/// y = A x^B, fitted through (ln x, ln y).
Fit FitPower(std::span<const double> x, std::span<const double> y);

}  // namespace lorven::Sensitivity
