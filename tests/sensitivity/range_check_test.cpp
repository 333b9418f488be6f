/*
 * Checks the corrections offered for parameter values and increments outside their limits, each a
 * message with a replacement text.
 */
#include "sensitivity/range_check.h"

#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace Sensitivity;

// Joins the message and the replacement with a bar, so that one comparison covers both and a
// missing correction reads "passes".
QString Outcome(const std::optional<Correction>& correction) {
    return correction ? correction->Message + '|' + correction->Text : "passes";
}

TEST(SensitivityRangeCheck, PutsRefusedValuesBackInsideTheLimits) {
    const struct {
        AnalysisParam Param;
        double Value;
        const char* Expected;
    } cases[] = {
        {kCurveNumber, 5, "Minimum Curve Number (CN) must be greater than 10 Reseting to this| 10"},
        {kCurveNumber, 10, "passes"},
        {kCurveNumber, 100, "passes"},
        {kSatConductivity, 51, "Maximum Ksat must be <= 50.01, Reseting to this| 50.01"},
        {kParticleDiameter, -1, "Minimum DP must be greater than 1E-06 Reseting to this| 1E-06"},
        {kInitWaterContent, 0.8, "passes"},
        {kInitWaterContent, 0.9, "Maximum ThetaI must be <= .8, the Saturated Water Content| .79"},
    };
    // The 0.8 is the saturated water content. An initial content equal to it passes, while 0.9 is
    // put back to .79, which is 0.01 below it. The curve number's minimum of 10 passes too.
    for (const auto& [param, value, expected] : cases) {
        EXPECT_EQ(Outcome(CheckValue(param, value, 0.8)), expected);
    }
    EXPECT_EQ(Outcome(CheckIncrement(kParticleDiameter, 0)), "passes");
    EXPECT_EQ(Outcome(CheckIncrement(kParticleDiameter, -1)),
              "Minimum increment must be greater than 0| 0.0005");
}

}  // namespace
}  // namespace lorven::test
