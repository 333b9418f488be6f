/*
 * Follows result files from their text to statistics, histograms, report and plots, comparing with
 * figures worked out by hand. Load writes the bytes to a temporary file and reads them back, and
 * most tests start from the same seven runs, a base run and six simulations. Together they pin
 * down how the two file layouts, failed runs, the simulation limit and columns without spread are
 * treated.
 */
#include "uncertainty/results.h"

#include "support/result_files.h"
#include "support/test_folder.h"
#include "uncertainty/plots.h"
#include "uncertainty/report.h"

namespace lorven::test {
namespace {

using namespace Uncertainty;
using testing::ElementsAre;

// The curve number has distribution 2, and -1 marks the seven inputs that aren't varied.
const std::vector<int> kOnlyCurveNumber = {2, -1, -1, -1, -1, -1, -1, -1};
/// The base run lies far from the simulations, so that it would show in any statistic.
const std::vector<ChartPoint> kRuns = {{10, 9}, {70, 5}, {72, 5}, {73, 5},
                                       {75, 5}, {81, 5}, {95, 5}};

// The folder is deleted on return, so the results have to carry all that the tests ask of them.
UncertaintyResults Load(const QByteArray& bytes) {
    const TestFolder folder;
    ResultReader reader(folder.Write("UncResults.txt", bytes));
    return LoadUncertaintyResults(reader);
}

TEST(UncertaintyResults, TakeTheCodesOfEitherLayout) {
    EXPECT_THAT(Load(UncertaintyFile({0, 1, 2, 3, -1, 0, -1, 1}, kRuns)).FileDistributionCodes,
                ElementsAre(0, 1, 2, 3, -1, 0, -1, 1));
    const UncertaintyResults stripOnly = Load(UncertaintyFile({3, -1, 1, 2}, kRuns));
    // Four codes belong to the last four inputs, and the first four count as not varied. Of the
    // seven runs the base run is left out, which gives 6 simulations.
    EXPECT_THAT(stripOnly.FileDistributionCodes, ElementsAre(-1, -1, -1, -1, 3, -1, 1, 2));
    EXPECT_EQ(stripOnly.UncertaintySimCount, 6);
    EXPECT_EQ(stripOnly.Statistics.ResultsFilterLength, 8.655);
    EXPECT_THAT(stripOnly.Warnings(), testing::IsEmpty());
}

TEST(UncertaintyResults, NeedASuccessfulRunAfterTheBaseRun) {
    // The added row has return code 1. A failed run doesn't count, so the file holds no
    // simulation.
    const QByteArray baseOnly = UncertaintyFile(kOnlyCurveNumber, {{1, 1}}) + ResultRow(2, 2, 1);
    EXPECT_THAT(ErrorOf([&] { Load(baseOnly); }), HasText("MSG002"));
    EXPECT_THAT(ErrorOf([&] { Load(""); }), HasText("MSG002"));

    const UncertaintyResults single = Load(baseOnly + ResultRow(3, 3));
    EXPECT_EQ(single.UncertaintySimCount, 1);
    // With a single value the divisor n - 1 would be 0, and the deviation is expected to be 0.
    EXPECT_EQ(single.Statistics.Inputs[kCurveNumber].StdDev, 0);
    EXPECT_THAT(single.Warnings(), ElementsAre(HasText("README-Failed.txt")));
}

TEST(UncertaintyResults, StayRightOverTheLargestFile) {
    // Every fifth value lies 10 above the others: the variance is 16 and the third moment 96.
    std::vector<ChartPoint> runs = {{1, 1}};
    // The loop runs once more than the limit, and the base run comes on top. The surplus run has a
    // high value, so counting it would make the last bin 5001 instead of 5000.
    for (int sim = 0; sim <= kMaxSimulations; ++sim) {
        runs.push_back({75.3, sim % 5 == 0 ? 2000010.0 : 2000000.0});
    }
    const UncertaintyResults results = Load(UncertaintyFile(kOnlyCurveNumber, runs));
    EXPECT_EQ(results.UncertaintySimCount, 25000);
    EXPECT_THAT(results.Warnings(), ElementsAre(HasText("first 25000")));

    // The mean of 25000 equal values has to be exactly the single-precision 75.3, so no rounding
    // may pile up.
    EXPECT_EQ(results.Statistics.Inputs[kCurveNumber].Mean, 75.3F);
    EXPECT_EQ(results.Statistics.Inputs[kCurveNumber].StdDev, 0);
    // Equal values leave no range to divide into bins, and all of them belong in the first.
    EXPECT_EQ(results.InputHistograms[kCurveNumber].BinCounts[0], 25000);

    const ColumnStatistics& sediment = results.Statistics.Outputs[kVFSSEDkg];
    const Histogram& histogram = results.OutputHistograms[kVFSSEDkg];
    EXPECT_EQ(sediment.Minimum, 2000000);
    EXPECT_EQ(sediment.Mean, 2000002);
    // The moments are those of a sample. The variance is scaled by n / (n - 1), to about 16.00064,
    // and the third moment by n² / ((n - 1)(n - 2)), to about 96.0115.
    EXPECT_DOUBLE_EQ(sediment.Variance, 16.0 * 25000 / 24999);
    EXPECT_DOUBLE_EQ(histogram.Skew, 96.0 * 25000 * 25000 / 24999 / 24998);
    EXPECT_EQ(histogram.BinCounts.front(), 20000);
    EXPECT_EQ(histogram.BinCounts.back(), 5000);
}

TEST(UncertaintyReport, HasABlockForEveryVariedInputAndEveryOutput) {
    const QStringList lines = UncertaintyReport(Load(UncertaintyFile(kOnlyCurveNumber, kRuns)));
    ASSERT_EQ(lines.size(), 1 + 8 + 30 + 11 * 31);
    // The six values add up to 466, so the mean is 77.667. A bin is (95 - 70) / 25 = 1 wide and is
    // listed by its middle. It includes its lower edge: 72 is counted at 72.5, not at 71.5.
    EXPECT_THAT(
        lines.first(10),
        ElementsAre("Probability Distributions for 6 KZ-LORVEN simulations",
                    "--------------------------", " Parameter: Curve Number   | Distribution = 2",
                    "  Sampled Mean = 77.6666666666667 Sampled Std. Dev. = 9.28798507032966",
                    " Min = 70 Max = 95 Bin Width = 1", "",
                    " Value         Count         CumCount         Prob.         Cum. Prob. ",
                    " 70.5  1  1  0.166666666666667  0.166666666666667",
                    " 71.5  0  1  0  0.166666666666667",
                    " 72.5  1  2  0.166666666666667  0.333333333333333"));
    // The maximum, 95, lies on the upper edge of the last bin and is counted there.
    EXPECT_EQ(lines[31], " 94.5  1  6  0.166666666666667  1");

    const qsizetype ratio = lines.indexOf(" Parameter: SDR - Filter Sediment/Source Sediment");
    // The ratio is 5 kg to 100 kg. The digits after 0.05 come from widening a single-precision
    // value.
    EXPECT_EQ(lines[ratio + 1],
              "  Sampled Mean = 0.0500000007450581 Sampled Std. Dev. = 0Sampled Skewness = 0");
}

TEST(UncertaintyPlots, RunThroughTheBinsWithTheStatisticsBeside) {
    const UncertaintyResults results = Load(UncertaintyFile(kOnlyCurveNumber, kRuns));

    const LabelledChart frequency = PlotInputFrequency(results, kCurveNumber);
    const std::vector<ChartPoint>& counts = frequency.Chart.Series.at(0).Points;
    // The 25 bins get one more point on either side, at 0, so the curve starts and ends on the
    // axis.
    ASSERT_EQ(counts.size(), 27);
    EXPECT_EQ(counts[0], (ChartPoint{69.5, 0}));
    EXPECT_EQ(counts[12], (ChartPoint{81.5, 1}));
    EXPECT_EQ(counts[26], (ChartPoint{95.5, 0}));
    // The cubed deviations add up to 4491.56. Times 6 / (5 * 4) that is the skewness 1347.47, and
    // divided by the cube of 9.288 it gives the coefficient 1.6817.
    EXPECT_THAT(
        LabelTexts(frequency),
        ElementsAre("Curve Number", "Filter Length = 8.7 m - Rain = 52.5 mm", "Base Value = 10",
                    "Sampled Mean = 77.7", "Sampled Std. Dev. = 9.29", "Sampled Cv (%) = 12",
                    "Skewness = 1347.4667", "Coef. of Skewness = 1.6817"));

    const LabelledChart cdf = PlotInputCdf(results, kCurveNumber);
    const std::vector<ChartPoint>& shares = cdf.Chart.Series.at(0).Points;
    // Three of the six values, 70, 72 and 73, lie at or below this bin. Unlike the counts, the
    // shares stay at 1 in the added last point.
    EXPECT_EQ(shares[4], (ChartPoint{73.5, 0.5}));
    EXPECT_EQ(shares[25], (ChartPoint{94.5, 1}));
    EXPECT_EQ(shares[26], (ChartPoint{95.5, 1}));
    EXPECT_EQ(LabelTexts(cdf).last(), "Coef. of Skewness = 1.682");

    // A column without spread would divide by a deviation of 0, and 0 is expected instead.
    EXPECT_EQ(LabelTexts(PlotOutputCdf(results, kFldROmm)).mid(5),
              QStringList({"Sampled Cv (%) = 0", "Skewness = 0", "Coef. of Skewness = 0"}));
}

TEST(UncertaintyPlots, ShowNoSkewnessForTwoSimulations) {
    // With two simulations the factor n - 2 is 0, so there is no sample skewness, and -999999
    // stands in its place.
    const auto results = Load(UncertaintyFile(kOnlyCurveNumber, {{1, 1}, {1, 100}, {1, 300}}));
    EXPECT_THAT(LabelTexts(PlotOutputFrequency(results, kVFSSEDkg)).last(2),
                ElementsAre("Skewness = -999999", "Coef. of Skewness = -999999"));
}

}  // namespace
}  // namespace lorven::test
