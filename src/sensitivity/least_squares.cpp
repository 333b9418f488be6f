/*
 * Fits a straight line by least squares, and fits exponential and power curves by the same line
 * through logarithms. FitExponential takes the logarithms of y and FitPower those of both columns.
 * FitThroughLogarithms then turns the intercept back into a coefficient, while the slope and the
 * correlation stay those of the line.
 */
#include "sensitivity/least_squares.h"

#include <cmath>

namespace lorven::Sensitivity {
namespace {

constexpr double kZeroVariance = 5e-8;
constexpr double kExponentialInterceptLimit = 700;
constexpr double kPowerInterceptLimit = 1000;

ColumnStatistics DescribeForFit(std::span<const double> values) {
    ColumnStatistics column = Describe(values);
    // Rounding can leave a tiny variance in a constant column. Setting it to 0 lets FitLinear
    // compare with 0 exactly.
    if (column.Variance < kZeroVariance) {
        column.Variance = 0;
        column.StdDev = 0;
    }
    return column;
}

std::vector<double> Logarithms(std::span<const double> values) {
    std::vector<double> logarithms(values.size());
    // The marker keeps the columns equally long and the pairs together. A marked point still
    // enters the fit, which is why the status tells of it.
    std::ranges::transform(values, logarithms.begin(),
                           [](double value) { return value > 0 ? std::log(value) : kFitMarker; });
    return logarithms;
}

/// Fits a line whose intercept is the logarithm of the coefficient A.
Fit FitThroughLogarithms(std::span<const double> x, std::span<const double> lnY,
                         double interceptLimit, bool marked) {
    Fit fit = FitLinear(x, lnY);
    if (fit.Status == FitStatus::Made) {
        const double a = std::exp(fit.A);
        // Both tests are needed: an intercept of 800 is within the power limit, but its
        // exponential overflows to infinity.
        fit.A = std::abs(fit.A) < interceptLimit && std::isfinite(a) ? a : kFitMarker;
        fit.Status = marked ? FitStatus::MarkedPoints : FitStatus::Made;
    }
    return fit;
}

bool LacksLogarithm(std::span<const double> values) {
    return std::ranges::any_of(values, [](double value) { return value <= 0; });
}

}  // namespace

Fit FitLinear(std::span<const double> x, std::span<const double> y) {
    Fit fit{.X = DescribeForFit(x), .Y = DescribeForFit(y)};
    // A constant x would divide the slope by 0, and a constant y the correlation.
    if (fit.X.Variance == 0 || fit.Y.Variance == 0) {
        return fit;
    }
    double products = 0;
    // `y` must be at least as long as `x`, whose size alone bounds the loop.
    for (std::size_t i = 0; i < x.size(); ++i) {
        products += (x[i] - fit.X.Mean) * (y[i] - fit.Y.Mean);
    }
    // For x 1, 2, 3 and y 2, 4, 6 the products add up to 4, and the covariance is 4 / 2 = 2.
    const double covariance = products / static_cast<double>(x.size() - 1);

    fit.Status = FitStatus::Made;
    fit.B = covariance / fit.X.Variance;
    // Needs B first, as the line is made to pass through both means.
    fit.A = fit.Y.Mean - fit.B * fit.X.Mean;
    fit.Correlation = fit.X.StdDev * fit.B / fit.Y.StdDev;
    return fit;
}

Fit FitExponential(std::span<const double> x, std::span<const double> y) {
    return FitThroughLogarithms(x, Logarithms(y), kExponentialInterceptLimit, LacksLogarithm(y));
}

Fit FitPower(std::span<const double> x, std::span<const double> y) {
    return FitThroughLogarithms(Logarithms(x), Logarithms(y), kPowerInterceptLimit,
                                LacksLogarithm(x) || LacksLogarithm(y));
}

}  // namespace lorven::Sensitivity
