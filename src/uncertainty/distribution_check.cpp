/*
 * Tests a distribution's parameters before sampling and throws an Error that names the first
 * demand they fail. The size test covers all the parameters whatever the code, and codes other
 * than the three handled below get no further test.
 */
#include "uncertainty/distribution_check.h"

#include "engine/result_reader.h"
#include "platform/os/error.h"

namespace lorven::Uncertainty {
namespace {

void Require(bool condition, const QString& demand) {
    if (!condition) {
        throw Error(demand + ", correct it and try again");
    }
}

}  // namespace

void CheckDistribution(const ParamDistribution& distribution) {
    Require(std::ranges::all_of(distribution.Params, IsUsableValue), "A value is too large");

    const Distribution code = distribution.Code;
    if (code == Distribution::Normal || code == Distribution::LogNormal) {
        const auto [mean, stdDev, unused] = distribution.Params;
        Require(stdDev >= 0, "The standard deviation must not be negative");
        // A log-normal variable takes only positive values, so its mean can't be 0 or less.
        Require(code == Distribution::Normal || mean > 0, "The Mean must be greater than 0");
    } else if (code == Distribution::Triangular) {
        const auto [peak, minimum, maximum] = distribution.Params;
        // Equality passes: a peak of 2 with a minimum of 2 and a maximum of 5 is accepted. Swapped
        // limits fail, as no peak fits between them.
        Require(minimum <= peak && peak <= maximum,
                "The Peak must lie between the Minimum and the Maximum");
    }
}

}  // namespace lorven::Uncertainty
