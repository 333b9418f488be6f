/*
 * Reads a Monte-Carlo result file and works out the statistics and a histogram for each input and
 * output. The file is read strictly from top to bottom: distribution codes, the base project's
 * rainfall and filter length, then the runs, with the base run first. The simulations after it are
 * rounded to single precision before anything is counted. Each column is then described, and its
 * mean, minimum and maximum shape its histogram.
 */
#include "uncertainty/results.h"

#include <cmath>

#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven::Uncertainty {
namespace {

// Has to be negative, because IsVaried takes a code from 0 up as varied.
constexpr int kNotVaried = -1;

/// The block of parameter lines always ends with the stem spacing. A filter-strip-only file leaves
/// out the source area's lines at its start.
std::array<int, kParamCount> ReadDistributionCodes(ResultReader& reader) {
    std::vector<int> listed;
    for (bool last = false; !last && listed.size() < kParamCount;) {
        ResultFields fields = reader.NextLine();
        // The first number of a line says which parameter it is about and the second is its code,
        // so these two reads can't change places.
        last = WholeNumber(fields.Number()) == kStemSpacing;
        listed.push_back(WholeNumber(fields.Number()).value_or(kNotVaried));
    }
    std::array<int, kParamCount> codes{};
    codes.fill(kNotVaried);
    // Aligns the lines with the end of the array. Four listed lines fill the last four places, and
    // the places before them keep kNotVaried. The loop's limit keeps the list from outgrowing the
    // array.
    std::ranges::copy_backward(listed, codes.end());
    return codes;
}

/// The simulations count with their single-precision values, and so do the ratios between them.
void RoundToSingle(RunValues& run) {
    const auto round = [](std::span<double> values) {
        for (double& value : values) {
            // Without volatile, GCC 12 drops the rounding when it vectorises the loop.
            const volatile auto single = static_cast<float>(value);
            value = single;
        }
    };
    round(run.Inputs);
    round(run.Outputs);
    // Has to follow the rounding of the outputs it divides. The ratios then need a rounding of
    // their own, which covers the outputs from kSDR on.
    DeriveDeliveryRatios(run.Outputs);
    round(std::span(run.Outputs).subspan(kSDR));
}

// The sum isn't divided by the cube of the standard deviation, so the result depends on the unit
// of the values. For 1, 2 and 6 the mean is 3, the cubes add up to -8 - 1 + 27 = 18, and 3 / (2 *
// 1) * 18 gives 27.
double Skew(std::span<const double> values, double mean) {
    const auto n = static_cast<double>(values.size());
    // With one or two values the divisor below would be zero.
    if (n < 3) {
        return kUndefinedSkew;
    }
    double cubes = 0;
    for (const double value : values) {
        const double deviation = value - mean;
        cubes += deviation * deviation * deviation;
    }
    return n / ((n - 1) * (n - 2)) * cubes;
}

Histogram MakeHistogram(std::span<const double> values, const ColumnStatistics& column) {
    Histogram histogram;
    histogram.Skew = Skew(values, column.Mean);
    histogram.BinWidth = static_cast<float>((column.Maximum - column.Minimum) / kBinCount);
    // Taken back from the rounded field, so that midpoints and counts use the very width that is
    // stored.
    const double width = histogram.BinWidth;
    for (int bin = 0; bin < kBinCount; ++bin) {
        histogram.BinMidpoints[bin] = static_cast<float>(BinMidpoint(column.Minimum, width, bin));
    }
    for (const double value : values) {
        // Equal values give a width of zero, and converting the quotient 0 / 0 to int would be
        // undefined.
        const int bin = width > 0 ? static_cast<int>((value - column.Minimum) / width) : 0;
        // The maximum falls on the upper edge of the last bin. From 0 to 50 the width is 2, so 50
        // gives bin 25 and is counted in bin 24.
        ++histogram.BinCounts[std::min(bin, kBinCount - 1)];
    }
    return histogram;
}

}  // namespace

double BinMidpoint(double minimum, double binWidth, int bin) {
    // The bin's upper edge less half a width: a minimum of 10 and a width of 2 give 10 + 2 - 1 =
    // 11 for bin 0.
    return minimum + (bin + 1) * binWidth - binWidth / 2;
}

QStringList UncertaintyResults::Warnings() const {
    QStringList warnings;
    if (Statistics.FailedSimsFound) {
        warnings << "WARNING: This Uncertainty results dataset contains Simulations that did not "
                    "complete correctly!!! . Either KZ or LORV failed to run correctly  - see the "
                    "README-Failed.txt. The Analysis may be in error!!!";
    }
    if (Statistics.RowsLeftOut) {
        warnings << QString(
                        "The file holds more than %1 successful simulations. Only the first "
                        "%1 are analysed.")
                        .arg(kMaxSimulations);
    }
    return warnings;
}

UncertaintyResults LoadUncertaintyResults(ResultReader& reader) {
    UncertaintyResults results;
    ResultStatistics& statistics = results.Statistics;

    reader.SkipLines(2);
    results.FileDistributionCodes = ReadDistributionCodes(reader);
    reader.SkipLines(1);
    ResultFields baseProject = reader.NextLine();
    statistics.ResultsRainfall = baseProject.Number();
    statistics.ResultsFilterLength = baseProject.Number();
    reader.SkipLines(1);

    // One row more than the limit, because the base run takes the first.
    ResultRows rows = reader.ReadRows(1 + kMaxSimulations);
    if (rows.Runs.size() < 2) {
        throw Error(
            "MSG002: The file you have picked does not contain any valid simulations. Either KZ or "
            "LORV failed to run correctly  - see the README-Failed.txt. Select another file!");
    }
    statistics.FailedSimsFound = rows.FailedSimsFound;
    statistics.RowsLeftOut = rows.RowsLeftOut;
    results.BaseRunInputs = rows.Runs.front().Inputs;
    results.BaseRunOutputs = rows.Runs.front().Outputs;

    // A view into the rows, so the rounding changes them in place. The base run stays outside it
    // and keeps its double precision.
    const std::span simulations = std::span(rows.Runs).subspan(1);
    std::ranges::for_each(simulations, RoundToSingle);
    results.UncertaintySimCount = static_cast<int>(simulations.size());
    for (int input = 0; input < kParamCount; ++input) {
        const std::vector<double> values = InputColumn(simulations, input);
        statistics.Inputs[input] = Describe(values);
        results.InputHistograms[input] = MakeHistogram(values, statistics.Inputs[input]);
    }
    for (int output = 0; output < kOutputCount; ++output) {
        const std::vector<double> values = OutputColumn(simulations, output);
        statistics.Outputs[output] = Describe(values);
        results.OutputHistograms[output] = MakeHistogram(values, statistics.Outputs[output]);
    }
    return results;
}

}  // namespace lorven::Uncertainty
