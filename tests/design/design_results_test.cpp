/*
 * Checks how a design results file becomes delivery ratio charts and a note on absent runs. The
 * helpers put together a file from a heading and rows, read it from a temporary folder and flatten
 * the series to text that is easy to compare. Reading yields one data object, from which the
 * charts and the note are then made. The cases cover failed, absent, repeated and cut-off rows,
 * and files with nothing to chart.
 */
#include "design/design_results.h"

#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace DesignRoutines;

QByteArray Header(const QByteArray& lengths, const QByteArray& spacings, const QByteArray& storms) {
    return "Input Design Parameters:\n\n" + lengths + '\n' + spacings +
           "\nStrmDuration:,  6,  Amounts:  , " + storms + "\nBase Info:\n 55,  8\n retv\n";
}

/// `start` is the first four fields, `ratios` those from SDR on.
QByteArray Row(const QByteArray& start, const QByteArray& ratios) {
    // The first four fields are the return code, the rainfall, the varied input (0 for length, 1
    // for spacing) and its value. Nine fillers follow, so SDR is the 14th field, RDR the 15th and
    // PDR the 16th.
    return start + ", 1, 2, 3, 4, 5, 6, 7, 8, 9, " + ratios + '\n';
}

DesignPlotData Read(const QByteArray& bytes) {
    // The temporary folder lasts until the end of this statement, so the file is there while it is
    // read.
    return ReadDesignResults(TestFolder().Write("results.csv", bytes));
}

/// "T 1: x y, x y; T 2: …"
QString SeriesText(const ChartData& chart) {
    // A series without points still gives its label, as in "T 4: ".
    QStringList texts;
    for (const ChartSeries& series : chart.Series) {
        QStringList points;
        for (const ChartPoint& point : series.Points) {
            points << QString("%1 %2").arg(point.X).arg(point.Y);
        }
        texts << series.Label + ": " + points.join(", ");
    }
    return texts.join("; ");
}

/// The message with plain blanks in place of those that keep a run's name on one line.
QString Note(const DesignPlotData& data) {
    return MissingRunsNote(data).replace(QChar::Nbsp, ' ');
}

TEST(DesignResults, EachSeriesHoldsItsOwnStormsSuccessfulRuns) {
    // The storm of 0 gets no series, and the two storms of 20 stay apart by the order of their
    // rows. Rows with input 1 vary the spacing and are passed over. Of the 8 expected length runs,
    // T 1 lacks 10 m, T 2 lacks 5 m, T 3 has no row for 10 m and T 4 has none at all: 5 missing.
    const DesignPlotData data =
        Read(Header("5, 10, 5", "3, 3, 1", "0, 20, 20, 40, 60") +  //
             Row("0, 0, 0, 5", "0, 0") + Row("0, 0, 0, 10", "0, 0") + Row("0, 0, 1, 3", "0, 0") +
             Row("0, 20, 0, 5", ".1, .11") + " -9, 20, 0, 10\n" + Row("0, 20, 1, 3", ".9, .9") +
             Row("1, 20, 0, 5", ".2, .21") + Row("0, 20, 0, 10", ".3, .31") +
             Row("0, 20, 1, 3", ".9, .9") + '\n' + Row("0, 40, 0, 5", ".4, 1.2  "));

    const ChartData runoff = DeliveryRatioChart(data, DeliveryRatio::Runoff);
    EXPECT_EQ(SeriesText(runoff), "T 1: 5 0.11; T 2: 10 0.31; T 3: 5 1.2; T 4: ");
    EXPECT_EQ(data.MissingRuns, 5);
    EXPECT_EQ(runoff.XAxis, (ChartAxis{"Filter Length (m)", FixedScale(5, 10, 4, 4)}));
    EXPECT_EQ(runoff.YAxis, (ChartAxis{"Runoff Delivery Ratio (%)", FixedScale(0, 1.2, 4, 4)}));
    EXPECT_EQ(SeriesText(DeliveryRatioChart(data, DeliveryRatio::Sediment)),
              "T 1: 5 0.1; T 2: 10 0.3; T 3: 5 0.4; T 4: ");
    // Neither the heading nor a row speaks of a pollutant, so its absence isn't reported.
    EXPECT_FALSE(data.HasPollutant);
    EXPECT_TRUE(data.LackingPollutant.empty());
}

TEST(DesignResults, ARunWithoutAPollutantRatioLosesOnlyThatPoint) {
    // Storm 30 has one usable pollutant ratio, one absent and one of asterisks. In storm 60 the
    // first run failed and the last row breaks off at "0.", so those two count as missing runs
    // instead.
    const DesignPlotData data =
        Read(Header("5, 15, 5", "3, 3, 0", "30, 60") + Row("0, 30, 0, 5", ".1, .2  , 0.7") +
             Row("0, 30, 0, 10", ".1, .2  ") + Row("0, 30, 0, 15", ".1, .2  , *****") +
             " -9, 60, 0, 5, 0.3\n" + Row("0, 60, 0, 10", ".1, .2  , 0.6") +
             Row("0, 60, 0, 15", ".1, .2  , 0.").chopped(1));

    EXPECT_EQ(SeriesText(DeliveryRatioChart(data, DeliveryRatio::Pollutant)),
              "T 1: 5 0.7; T 2: 10 0.6");
    EXPECT_EQ(SeriesText(DeliveryRatioChart(data, DeliveryRatio::Runoff)),
              "T 1: 5 0.2, 10 0.2, 15 0.2; T 2: 10 0.2");
    EXPECT_EQ(
        Note(data),
        "2 of the 6 runs that vary the filter length failed or were not made. The charts have no "
        "point for them."
        "\n\nThe water-quality summary gave no pollutant delivery ratio for 2 of the runs, so "
        "the PDR chart has no point for them: T 1 (30 mm) at 10 m, T 1 (30 mm) at 15 m.");
}

TEST(DesignResults, ALastRowWithoutItsLineEndIsLostOnlyWhenItWasCutShort) {
    // The row's own end decides. A whole number or asterisks count as complete, but a bare "0.",
    // an open exponent or a trailing comma drops the row, even though its runoff ratio .3 can be
    // read.
    const struct {
        const char* Ratios;
        const char* Chart;
        int Missing;
    } cases[] = {
        {".1, .3  , 0.7", "T 1: 5 0.2, 10 0.3", 0},
        {".1, .3", "T 1: 5 0.2, 10 0.3", 0},
        {".1, .3  , *****", "T 1: 5 0.2, 10 0.3", 0},
        {".1, .3  , 0.", "T 1: 5 0.2", 1},
        {".1, .3  , 7E-", "T 1: 5 0.2", 1},
        {".1, .3  , ", "T 1: 5 0.2", 1},
        {".1", "T 1: 5 0.2", 1},
    };
    for (const auto& each : cases) {
        const DesignPlotData data =
            Read(Header("5, 10, 5", "3, 3, 0", "30") + Row("0, 30, 0, 5", ".1, .2  , 0.6") +
                 Row("0, 30, 0, 10", each.Ratios).chopped(1));
        EXPECT_EQ(SeriesText(DeliveryRatioChart(data, DeliveryRatio::Runoff)), each.Chart)
            << each.Ratios;
        EXPECT_EQ(data.MissingRuns, each.Missing) << each.Ratios;
    }
}

TEST(DesignResults, AHeadingThatPromisesPollutantRatiosNamesTheRunsWithout) {
    // Only the heading mentions PDR here, which is enough for the note to list the runs without
    // it.
    QByteArray file = Header("1, 12, 1", "3, 3, 0", "20").replace(" retv", " retv, RDR, PDR");
    for (int length = 1; length <= 12; ++length) {
        file += Row("0, 20, 0, " + QByteArray::number(length), ".1, .2  ");
    }
    const DesignPlotData data = Read(file);
    EXPECT_FALSE(data.HasPollutant);
    EXPECT_THAT(
        Note(data),
        HasText("for 12 of the runs, so the PDR chart has no point for them: T 1 (20 mm) at "
                "1 m, T 1 (20 mm) at 2 m, "));
    // Ten runs are named and the other 12 - 10 = 2 are only counted.
    EXPECT_THAT(Note(data), HasText("at 10 m, and 2 more."));
}

TEST(DesignResults, TheSpacingIsChartedWhenTheLengthIsNotVaried) {
    // The range runs downwards from .3 to .1. Points keep the order of the file, while the axis
    // goes from the smaller value to the larger.
    const DesignPlotData data =
        Read(Header("8, 8, 0", ".3, .1, -.1", "20") + Row("0, 20, 1, .3", ".1, .2  , 0.7") +
             "3, 20, 1, .2\n" + Row("0, 20, 1, .1", ".1, .2  , 0.5"));

    const ChartData chart = DeliveryRatioChart(data, DeliveryRatio::Pollutant);
    EXPECT_EQ(SeriesText(chart), "T 1: 0.3 0.7, 0.1 0.5");
    EXPECT_EQ(chart.XAxis, (ChartAxis{"Media Spacing (cm)", FixedScale(0.1, 0.3, 4, 4)}));
    EXPECT_THAT(Note(data), HasText("1 of the 3 runs that vary the media spacing failed"));
}

TEST(DesignResults, AFileWithNothingToChartSaysWhy) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "not a design results file"},
        {"Input Design Parameters:\n\n5, 10, 5\n", "not a design results file"},
        {Header("5, ten, 5", "3, 3, 0", "20"), "Line: 3"},
        {Header("1, 201, 1", "3, 3, 0", "20"), "at most"},
        {Header("8, 8, 0", "3, 3, 0", "20"), "no data to plot"},
        {Header("5, 5, 1", "3, 3, 0", "-1") + Row("0, 55, 0, 5", ".1, .2"), "no data to plot"},
        {Header("5, 5, 1", "3, 3, 0", "-1, 20").replace(" 55,  8", ""), "Line: 7"},
    };
    for (const auto& file : cases) {
        // Reading and charting share the lambda because the error may come from either.
        EXPECT_THAT(ErrorOf([&] { DeliveryRatioChart(Read(file.first), DeliveryRatio::Runoff); }),
                    HasText(file.second));
    }
}

}  // namespace
}  // namespace lorven::test
