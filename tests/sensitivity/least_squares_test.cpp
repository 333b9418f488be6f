/*
 * Checks linear, exponential and power least-squares fits against known coefficients, and the
 * status and marker values that stand in where a fit or coefficient cannot be had.
 */
#include "sensitivity/least_squares.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lorven::test {
namespace {

using namespace Sensitivity;
using Values = std::vector<double>;

TEST(LeastSquares, FitsTheThreeCurves) {
    const Values x = {1, 2, 3, 4, 5};
    const Values y = {2.1, 3.9, 6.5, 7.8, 11.2};
    // The last case is y = 2e9 - 2x with x near 1e9, where plain sums of squares near 3e18 would
    // swallow the small differences between points.
    const struct {
        Fit Found;
        double A, B, Correlation;
    } cases[] = {
        {FitLinear(x, y), -0.33, 2.21, 0.9913204818759271},
        {FitExponential(x, y), 1.6106224239960634, 0.4041100047703289, 0.9802079845354269},
        {FitPower(x, y), 2.0362778638563257, 1.0212311635618345, 0.995622478335914},
        {FitLinear(Values{1e9 + 1, 1e9 + 2, 1e9 + 3}, Values{-2, -4, -6}), 2e9, -2, -1},
    };
    for (const auto& [fit, a, b, correlation] : cases) {
        EXPECT_EQ(fit.Status, FitStatus::Made);
        EXPECT_NEAR(fit.A, a, 1e-12);
        EXPECT_NEAR(fit.B, b, 1e-12);
        EXPECT_NEAR(fit.Correlation, correlation, 1e-12);
    }
}

TEST(LeastSquares, MakesNoFitWithoutVariance) {
    const Values x = {1, 2};
    // For the values 0 and s the sample variance is s * s / 2, hence the root of twice the
    // variance. The limit for a fit lies between 4e-8 and 6e-8.
    const auto withVariance = [](double variance) { return Values{0, std::sqrt(2 * variance)}; };
    EXPECT_EQ(FitLinear(x, withVariance(6e-8)).Status, FitStatus::Made);

    const Fit flat = FitLinear(x, withVariance(4e-8));
    EXPECT_EQ(flat.Status, FitStatus::NoVariance);
    EXPECT_EQ(flat.Y.StdDev, 0);
    EXPECT_EQ(flat.A, -999999);
    EXPECT_EQ(FitPower(Values{2}, Values{3}).Status, FitStatus::NoVariance);
}

TEST(LeastSquares, MarksWhatHasNoLogarithmOrNoExponential) {
    // The exponential fit takes logarithms of y only, so x may be 0. The power fit needs both, and
    // -99999 takes the place of the logarithm of 0.
    EXPECT_EQ(FitExponential(Values{0, 1}, Values{1, 2}).Status, FitStatus::Made);
    EXPECT_EQ(FitExponential(Values{0, 1}, Values{0, 2}).Status, FitStatus::MarkedPoints);
    const Fit marked = FitPower(Values{0, 1}, Values{1, 2});
    EXPECT_EQ(marked.Status, FitStatus::MarkedPoints);
    EXPECT_EQ(marked.X.Minimum, -99999);

    // The intercepts are 705 and 800.
    const Values falling = {std::exp(1), 1};
    // exp(705) still fits in a double, so the marker sets in before the overflow does.
    EXPECT_EQ(FitExponential(Values{704, 705}, falling).A, -99999);
    const Fit steep = FitPower(Values{std::exp(7.99), std::exp(8)}, falling);
    EXPECT_EQ(steep.Status, FitStatus::Made);
    EXPECT_EQ(steep.A, -99999);
}

}  // namespace
}  // namespace lorven::test
