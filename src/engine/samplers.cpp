/*
 * Turns a table of integers into uniform draws and shapes those into normal, lognormal, triangular
 * and uniform samples. The first draw fills the table from the seed or the clock; after that, each
 * draw replaces one entry, so the order of calls fixes the result. A normal or lognormal sample
 * uses two draws, the others one.
 */
#include "engine/samplers.h"

#include <QTime>
#include <cmath>

namespace lorven::statdist {
namespace {

constexpr int kModulus = 4000000;
constexpr int kSeedConstant = 1618033;
constexpr int kFillStep = 21;
constexpr int kLag = 31;
constexpr int kWarmUpPasses = 4;

/// Stands in for a draw of 0, which has no logarithm.
constexpr double kSmallestDraw = 1e-12;
/// 2π to ten digits. More of them would change the samples that a seed gives.
constexpr double kFullCircle = 6.283185308;

// The result lies between 0 and kModulus - 1: 3 minus 10 wraps to 3999993.
int Difference(int minuend, int subtrahend) {
    const int difference = (minuend - subtrahend) % kModulus;
    return difference < 0 ? difference + kModulus : difference;
}

int SecondOfTheDay() {
    return static_cast<int>(std::lrint(QTime::currentTime().msecsSinceStartOfDay() / 1000.0));
}

struct NormalPair {
    double Sine;
    double Cosine;
};

NormalPair DrawNormalPair(SubtractiveRandom& random) {
    // The smallest draw above 0 is 1/4000000 = 2.5e-7, so the floor changes a 0 and nothing else.
    const double first = std::max(random.DrawUniform(), kSmallestDraw);
    const double second = std::max(random.DrawUniform(), kSmallestDraw);
    const double radius = std::sqrt(-2 * std::log(first));
    return {radius * std::sin(kFullCircle * second), radius * std::cos(kFullCircle * second)};
}

}  // namespace

void SubtractiveRandom::FillTable(int seed) {
    int previous = Difference(kSeedConstant, std::abs(seed));
    int next = 1;
    table_.back() = previous;
    for (int i = 1; i < kTableLength; ++i) {
        // 21 and 55 have no common factor, so the steps reach each entry but the last once, in
        // scattered order: 20, 41, 7 and so on. The last entry already holds the starting value.
        int& entry = table_[kFillStep * i % kTableLength - 1];
        entry = next;
        next = Difference(previous, next);
        previous = entry;
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        for (int i = 0; i < kTableLength; ++i) {
            table_[i] = Difference(table_[i], table_[(i + kLag) % kTableLength]);
        }
    }
    seeded_ = true;
}

double SubtractiveRandom::DrawUniform() {
    if (!seeded_) {
        FillTable(seed_.value_or(SecondOfTheDay()));
    }
    int& entry = table_[index_];
    entry = Difference(entry, table_[(index_ + kLag) % kTableLength]);
    index_ = (index_ + 1) % kTableLength;
    return entry * (1.0 / kModulus);
}

double SampleNormal(SubtractiveRandom& random, int sampleNumber, double mean, double deviation) {
    const NormalPair pair = DrawNormalPair(random);
    return mean + (sampleNumber % 2 != 0 ? pair.Sine : pair.Cosine) * deviation;
}

double SampleLogNormal(SubtractiveRandom& random, int sampleNumber, double mean, double deviation) {
    // Converts to the mean and deviation of the logarithm: for 10 and 5, mu is about 2.191 and
    // sigma about 0.472.
    const double variation = deviation / mean;
    const double mu = std::log(mean * mean / std::sqrt(deviation * deviation + mean * mean));
    const double sigma = std::sqrt(std::log(variation * variation + 1));
    return std::exp(SampleNormal(random, sampleNumber, mu, sigma));
}

double SampleTriangular(SubtractiveRandom& random, double minimum, double peak, double maximum) {
    const double share = random.DrawUniform();
    const double width = maximum - minimum;
    // Inverts the distribution on either side of the peak. From 0 to 10 with the peak at 2, a
    // share of 0.1 gives sqrt(2 * 1) = 1.41, and a share of 0.5 gives 10 - sqrt(8 * 5) = 3.68.
    return minimum + width * share <= peak
               ? minimum + std::sqrt((peak - minimum) * (width * share))
               : maximum - std::sqrt((maximum - peak) * (width * (1 - share)));
}

double SampleUniform(SubtractiveRandom& random, double minimum, double maximum) {
    return minimum + (maximum - minimum) * random.DrawUniform();
}

}  // namespace lorven::statdist
