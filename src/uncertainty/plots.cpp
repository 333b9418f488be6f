/*
 * Turns the histogram and statistics of one input or output into a labelled line chart. The public
 * functions wrap the chosen quantity in a common Quantity, so that inputs and outputs share the
 * same plotting code. PlotFrequency draws the bins' counts and PlotCdf their running share of the
 * simulations. Both leave the line to BinChart and the text beside it to Labels.
 */
#include "uncertainty/plots.h"

#include <cmath>

#include "project/numbers.h"

namespace lorven::Uncertainty {
namespace {

/// An input or an output, with all that its charts show.
struct Quantity {
    // The references point into the results, so a Quantity must not outlive them. The charts are
    // built within the call that makes it.
    const QString& Name;
    const ColumnStatistics& Column;
    const Histogram& Bins;
    double BaseValue;
    int Decimals;
    int SkewDecimals;
};

Quantity Input(const UncertaintyResults& results, int input) {
    return {results.Statistics.InputNames[input],
            results.Statistics.Inputs[input],
            results.InputHistograms[input],
            results.BaseRunInputs[input],
            ParamDecimals[input],
            OutputDecimals[input]};
}

Quantity Output(const UncertaintyResults& results, int output) {
    return {results.Statistics.OutputNames[output],
            results.Statistics.Outputs[output],
            results.OutputHistograms[output],
            results.BaseRunOutputs[output],
            OutputDecimals[output],
            OutputDecimals[output]};
}

double CoefficientOfSkewness(double skew, double stdDev) {
    // With no spread the division would be by zero, so the coefficient is given as 0.
    if (stdDev == 0) {
        return 0;
    }
    // Divided by a large deviation, the marker would pass for a result.
    return skew == kUndefinedSkew ? kUndefinedSkew : skew / std::pow(stdDev, 3);
}

std::vector<ChartLabel> Labels(const UncertaintyResults& results, const Quantity& quantity,
                               int csDecimals) {
    const ColumnStatistics& column = quantity.Column;
    const double skew = quantity.Bins.Skew;
    // The label for the skewness shows the raw value, and this one is scaled by the deviation. An
    // undefined skewness shows the same marker in both.
    const double cs = CoefficientOfSkewness(skew, column.StdDev);
    const double cv = CoefficientOfVariationOfPositive(column);
    return {
        {"lblDistParam", quantity.Name},
        {"lblFilterRain", results.Statistics.FilterAndRainText()},
        {"lblBaseValue", "Base Value = " + RoundToDecimals(quantity.BaseValue, quantity.Decimals)},
        {"lblMean", "Sampled Mean = " + RoundToDecimals(column.Mean, quantity.Decimals)},
        {"lblStd", "Sampled Std. Dev. = " + RoundToDecimals(column.StdDev, quantity.Decimals + 1)},
        {"lblCv", "Sampled Cv (%) = " + RoundToDecimals(cv, 1)},
        {"lblSkew", "Skewness = " + RoundToDecimals(skew, quantity.SkewDecimals + 1)},
        {"lblCs", "Coef. of Skewness = " + RoundToDecimals(cs, csDecimals)},
    };
}

/// The line through the bins' heights, which starts at 0 and ends at `finalHeight`.
ChartData BinChart(const Quantity& quantity, const std::array<double, kBinCount>& heights,
                   double finalHeight) {
    const Histogram& bins = quantity.Bins;
    const double width = bins.BinWidth;
    // The line starts one bin width before the first midpoint. With a minimum of 4 and a width of
    // 2, the first midpoint is 5 and the line starts at 3, half a bin below the minimum.
    std::vector<ChartPoint> points = {{bins.BinMidpoints.front() - width, 0}};
    for (int bin = 0; bin < kBinCount; ++bin) {
        points.push_back({bins.BinMidpoints[bin], heights[bin]});
    }
    // The closing point lies one width past the last midpoint. Its height is 0 for a frequency,
    // which falls back to the axis, and 1 for a cumulative share, which stays at the total.
    points.push_back({bins.BinMidpoints.back() + width, finalHeight});
    return LineChart(std::move(points), quantity.Name, "Frequency");
}

LabelledChart PlotFrequency(const UncertaintyResults& results, const Quantity& quantity) {
    // The counts are copied into doubles because BinChart takes one type of heights for counts and
    // shares alike.
    std::array<double, kBinCount> counts{};
    std::ranges::copy(quantity.Bins.BinCounts, counts.begin());
    return {"Frequency Distribution for: " + quantity.Name, BinChart(quantity, counts, 0),
            Labels(results, quantity, quantity.SkewDecimals + 1)};
}

LabelledChart PlotCdf(const UncertaintyResults& results, const Quantity& quantity) {
    std::array<double, kBinCount> shares{};
    double cumulative = 0;
    for (int bin = 0; bin < kBinCount; ++bin) {
        cumulative += quantity.Bins.BinCounts[bin];
        // The running sum is a double, so this isn't a whole-number division. With 10 simulations
        // and counts of 2 and 3, the first two shares are 0.2 and 0.5.
        shares[bin] = cumulative / results.UncertaintySimCount;
    }
    return {"Cumulative Probability Density Function for: " + quantity.Name,
            BinChart(quantity, shares, 1), Labels(results, quantity, quantity.SkewDecimals)};
}

}  // namespace

// `input` counts from 0 and must stay below kParamCount, as it indexes the arrays without a check.
LabelledChart PlotInputFrequency(const UncertaintyResults& results, int input) {
    return PlotFrequency(results, Input(results, input));
}

// `output` likewise counts from 0 and must stay below kOutputCount.
LabelledChart PlotOutputFrequency(const UncertaintyResults& results, int output) {
    return PlotFrequency(results, Output(results, output));
}

LabelledChart PlotInputCdf(const UncertaintyResults& results, int input) {
    return PlotCdf(results, Input(results, input));
}

LabelledChart PlotOutputCdf(const UncertaintyResults& results, int output) {
    return PlotCdf(results, Output(results, output));
}

}  // namespace lorven::Uncertainty
