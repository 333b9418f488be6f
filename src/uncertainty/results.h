#pragma once

#include <QStringList>

#include "engine/result_statistics.h"

namespace lorven::Uncertainty {

inline constexpr int kMaxSimulations = 25000;
inline constexpr int kBinCount = 25;
/// Stands for the skewness of fewer than three values.
inline constexpr double kUndefinedSkew = -999999;

/// How the simulations' values of one quantity are spread between its minimum and maximum.
struct Histogram {
    double Skew = 0;  ///< The unbiased third moment about the mean, k3.
    float BinWidth = 0;
    std::array<float, kBinCount> BinMidpoints{};
    std::array<int, kBinCount> BinCounts{};  ///< Equal values all count in the first bin.
};

/// The middle of a bin, counted from 0, before it is rounded to single precision.
double BinMidpoint(double minimum, double binWidth, int bin);

/// A loaded Monte-Carlo result file. The base run takes no part in the statistics.
struct UncertaintyResults {
    int UncertaintySimCount = 0;
    std::array<int, kParamCount> FileDistributionCodes{};
    ParamValues BaseRunInputs{};
    OutputValues BaseRunOutputs{};
    ResultStatistics Statistics;
    std::array<Histogram, kParamCount> InputHistograms;
    std::array<Histogram, kOutputCount> OutputHistograms;

    bool IsVaried(int input) const { return FileDistributionCodes[input] >= 0; }
    /// What the user must be told before relying on the numbers.
    QStringList Warnings() const;
};

/// Reads a Monte-Carlo result file. Throws when it holds no successful run after the base run.
UncertaintyResults LoadUncertaintyResults(ResultReader& reader);

}  // namespace lorven::Uncertainty
