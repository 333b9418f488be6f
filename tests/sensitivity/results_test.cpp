/*
 * Builds result files, loads them through the reader and checks the sensitivity measures, charts
 * and report drawn from them. The first successful run is the base, and those after it are steps
 * numbered from 1. A measure at a step is the slope between its neighbours, either as it is or
 * scaled by input over output, taken from that step or from the base run. The sensitivity charts
 * show the inner steps, while the report adds the two end steps, so their statistics differ.
 */
#include "sensitivity/results.h"

#include <QRegularExpression>

#include "sensitivity/measures.h"
#include "sensitivity/plots.h"
#include "sensitivity/report.h"
#include "support/result_files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace Sensitivity;
using testing::ElementsAre;
using Points = std::vector<ChartPoint>;

// The base run (2, 20) comes first and recurs as step 2. From step to step the output doubles,
// which keeps the expected slopes easy to work out.
const Points kDoubling = {{2, 20}, {1, 10}, {2, 20}, {3, 40}, {4, 80}};

SensitivityResults Load(const QByteArray& bytes) {
    // Declared before the reader, so that the reader is destroyed first. The results go back by
    // value and are used after both are gone.
    const TestFolder folder;
    ResultReader reader(folder.Write("isoKSsens.sen", bytes));
    return LoadSensitivityResults(reader);
}

SensitivityResults LoadRuns(const Points& runs) {
    return Load(SensitivityFile(kSatConductivity, runs));
}

TEST(SensitivityResults, RefuseTooFewRunsAndAnUnknownParameter) {
    EXPECT_THAT(ErrorOf([] { LoadRuns({{1, 1}}); }), HasText("MSG001"));
    EXPECT_THAT(ErrorOf([] { Load("short\r\n"); }), HasText("MSG001"));
    for (const int param : {-1, 8, 100000}) {
        EXPECT_THAT(ErrorOf([&] { Load(SensitivityFile(param, kDoubling)); }),
                    HasText("must be 0 to 7"));
    }
}

TEST(SensitivityResults, WarnOfFailedAndOfSurplusRuns) {
    // The base and 200 steps are the most that load without a warning.
    EXPECT_THAT(LoadRuns(Points(201)).Warnings(), testing::IsEmpty());
    // The row given 259 counts as failed and is left out, so the next one, with input 7, becomes
    // the base. Of the 201 rows that follow it, one is surplus.
    const auto results = Load(SensitivityFile(0, {}) + ResultRow(1, 1, 259) + ResultRow(7, 7) +
                              ResultRow(2, 2).repeated(201));
    EXPECT_EQ(results.SensitivitySimCount(), 200);
    EXPECT_EQ(results.SensitivityInputs().front(), 7);
    EXPECT_THAT(results.Warnings(), ElementsAre(HasText("WARNING"), HasText("first 200")));
}

TEST(SensitivitySeries, RepeatsTheStepBeforeWhereAMeasureIsUndefined) {
    // The first pair is the base. Step 2 has the slope (6 - 0) / (4 - 1) = 2 and step 3 has (0 -
    // 2) / (4 - 2) = -1. At steps 4 and 5 the inputs compared are equal, so -1 is repeated.
    const std::vector<double> x = {1, 1, 2, 4, 4, 4};
    const std::vector<double> y = {0, 0, 2, 6, 0, 9};
    EXPECT_THAT(SensitivitySeries(Measure::Absolute, x, y), ElementsAre(2, 2, -1, -1, -1));
    // Step 1 has output 0 and no step before it to repeat, so it gives 0. Step 3 gives -1 * 4 / 6.
    EXPECT_THAT(SensitivitySeries(Measure::Relative, x, y),
                ElementsAre(0, 2, -4.0 / 6, -4.0 / 6, -4.0 / 6));
    // The base output is 0, so no step has a defined value and the starting 0 carries through.
    EXPECT_THAT(SensitivitySeries(Measure::RelativeBase, x, y), testing::Each(0));
}

TEST(SensitivityPlots, DrawTheStepsOrTheInnerOnesWithTheirStatistics) {
    const SensitivityResults results = LoadRuns(kDoubling);
    const auto points = [&](auto plot) { return plot(results, kVFSSEDkg).Chart.Series[0].Points; };
    EXPECT_EQ(points(PlotOutputVsInput), Points({{1, 10}, {2, 20}, {3, 40}, {4, 80}}));
    // Step 2 has (40 - 10) / (3 - 1) = 15 and step 3 has 30. Step 3 becomes 2.25 when scaled by
    // its own 3 / 40, but 3 when scaled by the base run's 2 / 20.
    EXPECT_EQ(points(PlotAbsSensitivity), Points({{2, 15}, {3, 30}}));
    EXPECT_EQ(points(PlotRelSensitivity), Points({{2, 1.5}, {3, 2.25}}));
    EXPECT_EQ(points(PlotRelBaseSensitivity), Points({{2, 1.5}, {3, 3}}));

    // The sample includes the base run: (20 + 10 + 20 + 40 + 80) / 5 = 34. The standard deviation
    // divides by one less than the count, as the root of 3120 / 4.
    EXPECT_THAT(LabelTexts(PlotOutputVsInput(results, kVFSSEDkg)),
                ElementsAre("Ksat - Green Ampt (cm/h)", "Filter Length = 8.7 m - Rain = 52.5 mm",
                            "Base value = 2", "Range = 0.5 to 1 in increments of 0.1",
                            "Sampled Mean = 34", "Sampled Std. Dev. = 27.9285", " Cv (%) = 82.1"));
    EXPECT_THAT(LabelTexts(PlotAbsSensitivity(results, kVFSSEDkg)).last(3),
                ElementsAre("Mean (Abs. Sen.) = 22.5", "Std. Dev. (Abs. Sen.) = 10.6066",
                            " Cv (%) [Abs. Sen.] = 47.1"));

    // Four runs are the base and three steps; the limit counts the steps alone.
    EXPECT_THAT(ErrorOf([] { PlotRelSensitivity(LoadRuns(Points(4)), kSDR); }),
                HasText("at least 4"));
}

TEST(SensitivityReport, SetsOutEveryOutputWithItsMeasuresAndFits) {
    // An end step uses its one neighbour: (20 - 10) / 1 = 10 at step 1 and (80 - 40) / 1 = 40 at
    // step 4. That makes the absolute mean 23.75 here, where the chart has 22.5.
    const ReportText report = SensitivityReport(LoadRuns(kDoubling));
    // The coefficients are cut after four decimals.
    const QStringList sediment = {
        "Sensitivity Results for Input: Ksat - Green Ampt (cm/h) Output: Filter Sediment (kg)",
        "Sampled Mean = 34",
        "Sampled Std. Dev. = 27.9285",
        " Cv (%) = 82.1",
        "Base Range = 0.5 to 1 in increments of 0.1",
        "Filter Length = 8.7 m - Rain = 52.5 mm",
        "",
        "  Sim         Value        Output         BaseSen         AbsSen         RelSen",
        "  Base       2       20        -         -         - ",
        "       1       1       10       1       10       1",
        "       2       2       20       1.5       15       1.5",
        "       3       3       40       3       30       2.25",
        "       4       4       80       4       40       2",
        " ",
        " Statistics",
        "Mean (Rel. Base Sen.) = 2.375",
        "Range (Rel. Base Sen.)  Minimum = 1 Maximum = 4",
        "Std. Dev. (Rel. Base Sen.) = 1.377",
        " Cv (%) [Rel. Base Sen.] = 57.97",
        "Linear Fit: y = -0.25 + 1.05 * x  ----> Correlation = 0.9844 R^2 = 0.9692",
        "Exponential Fit: y = 0.6123 * exp(0.4852 * x)  ----> Correlation = 0.9885 R^2 = 0.9771",
        "Power Fit: y = 0.9109 * x^(1.0268)  ----> Correlation = 0.9742 R^2 = 0.9491",
        "-----------",
        "Mean (Abs. Sen.) = 23.75",
        "",
        "Range (Abs. Sen.)  Minimum = 10 Maximum = 40",
        "",
        "Std. Dev. (Abs. Sen.) = 13.769",
        "",
        " Cv (%) [Abs. Sen.] = 57.97",
        "Linear Fit: y = -2.5 + 10.5 * x  ----> Correlation = 0.9844 R^2 = 0.9692",
        "Exponential Fit: y = 6.1237 * exp(0.4852 * x)  ----> Correlation = 0.9885 R^2 = 0.9771",
        "Power Fit: y = 9.1092 * x^(1.0268)  ----> Correlation = 0.9742 R^2 = 0.9491",
        "-----------",
        "Mean (Rel. Sen.) = 1.688",
        "Range (Rel. Sen.)  Minimum = 1 Maximum = 2.25",
        "Std. Dev. (Rel. Sen.) = 0.554",
        " Cv (%) [Rel. Sen.] = 32.85",
        "Linear Fit: y = 0.75 + 0.375 * x  ----> Correlation = 0.8733 R^2 = 0.7627",
        "Exponential Fit: y = 0.8660 * exp(0.2484 * x)  ----> Correlation = 0.8887 R^2 = 0.7898",
        "Power Fit: y = 1.0265 * x^(0.5678)  ----> Correlation = 0.9457 R^2 = 0.8944",
        "",
        "",
        QString(71, '-'),
        "",
    };
    // Ends the test on a wrong size, because the slice taken below relies on equal blocks in the
    // order of the outputs.
    ASSERT_EQ(report.File.size(), kOutputCount * sediment.size());
    EXPECT_EQ(report.Viewer.size(), kOutputCount * (sediment.size() - 5));
    QStringList block = report.File.mid(kVFSSEDkg * sediment.size(), sediment.size());
    block.replaceInStrings(QRegularExpression(R"((\.\d{4})\d+)"), R"(\1)");
    EXPECT_THAT(block, testing::ElementsAreArray(sediment));
}

TEST(SensitivityResults, HaveNoRelativeBaseMeasureWhenTheModelChoseTheBase) {
    Points runs = kDoubling;
    // An input of -1 in the base run marks a base that the model chose. The absolute and relative
    // measures do not use the base input, so they keep their values.
    runs.front().X = -1;
    for (const int param : {kErodibility, kParticleDiameter}) {
        const SensitivityResults results = Load(SensitivityFile(param, runs));
        EXPECT_THAT(ErrorOf([&] { PlotRelBaseSensitivity(results, kSDR); }), HasText("undefined"));
        EXPECT_EQ(PlotRelSensitivity(results, kVFSSEDkg).Chart.Series[0].Points,
                  Points({{2, 1.5}, {3, 2.25}}));

        const QStringList lines = SensitivityReport(results).File;
        // The block length is worked out from the total, because one "undefined" line replaces the
        // statistics and fits of the relative base measure and makes the blocks shorter.
        const QStringList block = lines.mid(kVFSSEDkg * lines.size() / kOutputCount);
        EXPECT_THAT(
            block.mid(12, 6),
            ElementsAre("       4       4       80        -        40       2", " ", " Statistics",
                        HasText("undefined"), "-----------", "Mean (Abs. Sen.) = 23.75"));
    }
}

TEST(SensitivityReport, SaysNoFitForASingleStep) {
    const QStringList lines = SensitivityReport(LoadRuns({{2, 20}, {1, 10}})).Viewer;
    // A single step has no neighbour to form a slope with and no spread, so -9999 and the three
    // refusals appear where a division by zero would otherwise show.
    EXPECT_THAT(lines.mid(14, 4),
                ElementsAre(" Cv (%) [Rel. Base Sen.] = -9999",
                            " sx =0 sy = 0 ===> one or both is zero, no linear reg.",
                            " sx =0 sy = 0 ===> one or both is zero, no exp. reg.",
                            " sx =0 sy = 0 ===> one or both is zero, no power reg."));
    EXPECT_FALSE(lines.join(' ').contains("nan"));
}

}  // namespace
}  // namespace lorven::test
