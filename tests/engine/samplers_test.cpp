/*
 * Checks the random generator against known draws and the four samplers against the distribution
 * functions they should follow. The seeds are fixed, so a result repeats from run to run. The
 * samplers share one generator, which makes their order part of the test.
 */
#include "engine/samplers.h"

#include <cmath>
#include <functional>
#include <map>

#include <gmock/gmock.h>

namespace lorven::statdist {
namespace {

// The expected numbers come from a separate implementation in Python.
TEST(Samplers, ASeedGivesItsKnownSequence) {
    const std::map<int, std::map<int, double>> drawsBySeed = {
        {0, {{0, 3830620}, {1, 817028}, {55, 1565743}, {999, 931792}}},
        {43200, {{0, 2944220}, {1, 585028}, {55, 2370543}, {999, 3525392}}},
    };
    for (const auto& [seed, expected] : drawsBySeed) {
        SubtractiveRandom random(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            // Every draw is taken, also those without an expected value, since each one moves the
            // generator on. Draws are whole numbers over 4000000: the first of seed 0 is 3830620 /
            // 4000000 = 0.957655.
            const double value = random.DrawUniform();
            if (expected.contains(draw)) {
                EXPECT_DOUBLE_EQ(value, expected.at(draw) / 4000000) << seed << ", " << draw;
            }
        }
    }

    SubtractiveRandom random(0);
    EXPECT_NEAR(SampleNormal(random, 1, 10, 2), 10.564204775796336, 1e-12);
    EXPECT_NEAR(SampleNormal(random, 2, 10, 2), 9.390773654625322, 1e-12);
}

double NormalCdf(double z) {
    return std::erfc(-z / std::sqrt(2)) / 2;
}

TEST(Samplers, SamplesFollowTheirDistributions) {
    SubtractiveRandom random(1234);
    // The variance of the logarithm is ln(1 + (2 / 4)²) = ln 1.25. Its mean is ln 4 - sigma² / 2,
    // which is where the sigma / 2 in the lognormal case comes from.
    const double sigma = std::sqrt(std::log(1.25));  // Of a mean of 4 with a deviation of 2.
    const struct {
        const char* Name;
        std::function<double(int)> Sample;
        std::function<double(double)> Cdf;
    } cases[] = {
        {"normal", [&](int n) { return SampleNormal(random, n, 75, 2); },
         [](double x) { return NormalCdf((x - 75) / 2); }},
        {"lognormal", [&](int n) { return SampleLogNormal(random, n, 4, 2); },
         [&](double x) { return NormalCdf(std::log(x / 4) / sigma + sigma / 2); }},
        {"triangular", [&](int) { return SampleTriangular(random, 1, 2, 5); },
         [](double x) { return x < 2 ? (x - 1) * (x - 1) / 4 : 1 - (5 - x) * (5 - x) / 12; }},
        {"uniform", [&](int) { return SampleUniform(random, 3, 7); },
         [](double x) { return (x - 3) / 4; }},
    };
    constexpr int kCount = 20000;
    for (const auto& distribution : cases) {
        std::vector<double> samples;
        for (int n = 1; n <= kCount; ++n) {
            samples.push_back(distribution.Sample(n));
        }
        std::ranges::sort(samples);
        double distance = 0;
        for (int i = 0; i < kCount; ++i) {
            // The i-th sorted sample is held against the middle of its step, (i + 0.5) / 20000.
            // The largest gap must stay below 1.63 / √20000, about 0.0115.
            distance =
                std::max(distance, std::abs(distribution.Cdf(samples[i]) - (i + 0.5) / kCount));
        }
        // Kolmogorov and Smirnov's bound at the 1 % level.
        EXPECT_LT(distance, 1.63 / std::sqrt(kCount)) << distribution.Name;
    }
}

}  // namespace
}  // namespace lorven::statdist
