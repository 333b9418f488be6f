/*
 * Compares chart data, computed without any window, with numbers worked out by hand. Time series
 * become minutes and millionths, and segments become a falling profile with room around it. The
 * summary tests write a model's summary to a file, read it back as a balance and turn that into
 * bars, a title and a warning that names the missing values.
 */
#include "charts/plot_data.h"

#include "charts/summary_balance.h"
#include "platform/os/files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace PlotRoutines;
using testing::DoubleNear;
using testing::Pointwise;

/// X and Y of every point, then the limits of the X and the Y axis.
std::vector<double> Numbers(const ChartData& chart) {
    // Points come first and the four axis limits last, so one flat list checks a whole chart. Only
    // the first series is taken, and at() throws if there is none.
    std::vector<double> numbers;
    for (const ChartPoint& point : chart.Series.at(0).Points) {
        numbers.insert(numbers.end(), {point.X, point.Y});
    }
    for (const ValueScale& scale : {chart.XAxis.Scale, chart.YAxis.Scale}) {
        numbers.insert(numbers.end(), {scale.Minimum, scale.Maximum});
    }
    return numbers;
}

// Pointwise also fails when the lengths differ, so a missing or an extra point is noticed.
auto Are(const std::vector<double>& numbers) {
    return Pointwise(DoubleNear(1e-12), numbers);
}

TEST(PlotData, SeriesAreInMinutesAndMillionthsAndSpikesStandOnTheSmallestRate) {
    // 600 s become 10 minutes, and a rate of 3e-5 becomes 30.
    const Series series = {{0, 1e-5}, {600, 3e-5}, {1200, 2e-5}};
    EXPECT_THAT(Numbers(HydrographChart(series, {})), Are({0, 10, 10, 30, 20, 20, 0, 20, 10, 30}));
    // Each value gives three points, base, top and base again, where the base is the smallest
    // rate, here 10.
    EXPECT_THAT(Numbers(HyetographChart(series, {})), Are({0,  10, 0,  10, 0,  10,  //
                                                           10, 10, 10, 30, 10, 10,  //
                                                           20, 10, 20, 20, 20, 10,  //
                                                           0,  20, 10, 30}));
}

TEST(PlotData, TheProfileFallsByEachSlopeAndShowsWhatRises) {
    // In the first case the ground falls 2 * 0.05 = 0.1 and then 3 * 0.02 = 0.06, to -0.16. The X
    // axis ends 5% beyond the length, at 5.25, and the Y axis 5% of the height below the lowest
    // point, at -0.168. Flat ground has no height, so its axis runs from -0.1 to 0.
    const std::pair<std::vector<Segment>, std::vector<double>> cases[] = {
        {{{2, 0.4, 0.05}, {5, 0.4, 0.02}}, {0, 0, 2, -0.1, 5, -0.16, 0, 5.25, -0.168, 0}},
        {{{4, 0.4, 0}}, {0, 0, 4, 0, 0, 4.2, -0.1, 0}},
        {{{2, 0.4, -0.1}, {4, 0.4, 0.2}}, {0, 0, 2, 0.2, 4, -0.2, 0, 4.2, -0.22, 0.2}},
    };
    for (const auto& [segments, numbers] : cases) {
        const ChartData chart = SegmentProfileChart(segments);
        EXPECT_THAT(Numbers(chart), Are(numbers));
        // The axes cross at the lowest value, which keeps the X axis at the foot of the chart.
        EXPECT_EQ(chart.Intersection.Point, chart.YAxis.Scale.Minimum);
    }
}

TEST(PlotData, ASeriesFileIsNamedFromItsFirstInputsFolder) {
    // The name starts at the first "inputs" folder, not the last, and loses its trailing blanks.
    // Separators stay as they are, and a folder spelled "Inputs" does not count.
    EXPECT_EQ(SeriesDisplayName("/p/inputs/old/inputs/a.irn  "), "inputs/old/inputs/a.irn");
    EXPECT_EQ(SeriesDisplayName("C:\\p\\inputs\\a.irn"), "inputs\\a.irn");
    EXPECT_EQ(SeriesDisplayName("/p/Inputs/a.irn"), "/p/Inputs/a.irn");
}

TEST(SummaryBalance, IsReadFromTheLabelledLinesWhateverEndsThem) {
    // Several lines are decoys: of those on rainfall only the 10.5 m3 counts, and the sediment
    // input of 1 kg after the effective length must not replace the 100 kg.
    const QByteArray summary = CrLf({
        "    7.000 m   = Filter Strip Length (input)",
        "    5.000 m   = Filter Strip Length (input)",
        "    0.350     = Mean Filter Mannings Roughness (input)",
        "   10.500 m3  = Total Rainfall on Filter",
        "   25.000 mm  = Total Rainfall",
        "   99.000 m3 = Total Rainfall with one blank",
        "   40.000 m3  = Total Runoff from Source",
        "   20.250 m3  = Total Runoff out from Filter",
        "   30.250 m3  = Total Infiltration in Filter",
        " 0.10E+03 kg  = Mass Sediment Input to Filter",
        "   45.500 kg  = Mass Sediment Output from Filter",
        "   54.500 kg  = Mass Sediment retained in Filter",
        "    5.000 m   = Effective Filter Length",
        "    1.000 kg  = Mass Sediment Input after the end",
    });
    const TestFolder folder;
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const SummaryBalance balance =
            ReadSummaryBalance(folder.Write("a.osp", QByteArray(summary).replace("\r\n", lineEnd)));
        EXPECT_EQ(WaterBalanceChart(balance).Bars, (std::vector<ChartBar>{{"Runoff In", 40},
                                                                          {"Rainfall", 10.5},
                                                                          {"Infiltration", 30.25},
                                                                          {"Runoff Out", 20.25}}));
        const ChartData sediment = SedimentBalanceChart(balance);
        EXPECT_EQ(sediment.Bars,
                  (std::vector<ChartBar>{
                      {"Sediment In", 100}, {"Sediment Retained", 54.5}, {"Sediment Out", 45.5}}));
        // 45.5 of 100 kg is 45.5%, shown as 46%.
        EXPECT_EQ(sediment.Title,
                  "Filter Length= 5 m  Mannings Roughness= .35  Sediment Delivery Ratio =  46%");
        EXPECT_EQ(balance.Warning({}), std::nullopt);
    }
}

TEST(SummaryBalance, NamesTheValuesThatTheModelDidNotDeliver) {
    const TestFolder folder;
    const QByteArray whole = ReadFile(SourceFile("tests/fuzz/seeds/summary.osp"));
    const auto read = [&](const QByteArray& bytes) {
        return ReadSummaryBalance(folder.Write("a.osp", bytes));
    };
    const auto with = [&](const char* number, const char* text) {
        return read(QByteArray(whole).replace(number, text));
    };
    // A decimal comma makes a value missing here, unlike in the measured files, and so do the
    // texts that stand for an overflow or for no number.
    for (const char* text : {"*****", "NaN", "-Infinity", "", "0,455", "1.#INF"}) {
        EXPECT_EQ(with("515.534", text).Missing, QStringList{"Sediment Out"}) << text;
    }
    // Fortran may write the exponent of a double with a D, so 5.5D+02 is 550.
    EXPECT_EQ(with("515.534", "5.5D+02").SedimentOut, 550);
    // Zero is a delivered value, not a missing one.
    EXPECT_EQ(with("515.534", "0.000").Warning({}), std::nullopt);
    EXPECT_THAT(*with("63.544", "***").Warning({}), testing::Not(HasText("Delivery Ratio")));

    // The cut falls inside 515.534, so that number loses its label and the line after it is gone,
    // while the sediment input before it is still read.
    const SummaryBalance cut = read(whole.left(whole.indexOf("534")));
    EXPECT_EQ(cut.SedimentIn, 2068.34);
    EXPECT_THAT(*cut.Warning("a.osp"),
                testing::AllOf(HasText("a.osp"), HasText(": Sediment Out, Sediment Retained."),
                               HasText("Delivery Ratio")));
}

TEST(SummaryBalance, DeliveryIsRoundedToEvenAndSurvivesExtremes) {
    const auto percent = [](double in, double out) {
        return SummaryBalance{.SedimentIn = in, .SedimentOut = out}.SedimentDeliveryPercent();
    };
    // Halves go to the even neighbour, so 44.5 gives 44. An input of zero gives 0 instead of a
    // division by zero.
    EXPECT_EQ(percent(100, 44.5), 44);
    EXPECT_EQ(percent(0, 3), 0);
    EXPECT_EQ(percent(1, 400), 40000);

    const TestFolder folder;
    // 500 / 1E-308 is beyond the largest double, so reading must fail with a message rather than
    // carry an infinite percentage into a title.
    const QString path =
        folder.Write("a.osp", "1E-308 = Mass Sediment Input\n500 = Mass Sediment Output\n");
    EXPECT_THAT(ErrorOf([&] { ReadSummaryBalance(path); }), HasText("too large"));
}

}  // namespace
}  // namespace lorven::test
