#pragma once

#include <array>
#include <optional>

namespace lorven::statdist {

/// Knuth's subtractive generator. The program has one, so that every batch draws new numbers.
class SubtractiveRandom {
public:
    /// Without a seed, the first draw takes the time of day in seconds.
    explicit SubtractiveRandom(std::optional<int> seed = {}) : seed_(seed) {}

    /// The next number of the sequence, from 0 up to but not including 1.
    double DrawUniform();

private:
    static constexpr int kTableLength = 55;

    void FillTable(int seed);

    std::optional<int> seed_;
    bool seeded_ = false;
    int index_ = 0;  ///< The entry that the next draw replaces.
    std::array<int, kTableLength> table_{};
};

/// Takes two draws. An odd `sampleNumber` uses the sine of the Box-Muller pair, an even one the
/// cosine.
double SampleNormal(SubtractiveRandom& random, int sampleNumber, double mean, double deviation);
/// `mean` and `deviation` are those of the value itself, not of its logarithm.
double SampleLogNormal(SubtractiveRandom& random, int sampleNumber, double mean, double deviation);
double SampleTriangular(SubtractiveRandom& random, double minimum, double peak, double maximum);
double SampleUniform(SubtractiveRandom& random, double minimum, double maximum);

}  // namespace lorven::statdist
