/*
 * Feeds small hand-made result files to the reader and checks the rows, the ratios and the flags
 * that come back. RowsOf writes the bytes to a folder of its own and reads them at once, while the
 * line test drives a reader directly. The last test checks the column statistics on values where
 * rounding or a single row could spoil them.
 */
#include "engine/result_reader.h"

#include "engine/result_statistics.h"
#include "support/result_files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using testing::ElementsAre;

ResultRows RowsOf(const QByteArray& bytes, std::size_t maxRuns = 10) {
    const TestFolder folder;
    return ResultReader(folder.Write("rows.txt", bytes)).ReadRows(maxRuns);
}

TEST(ResultReader, TakesTheValuesOfARowAndWorksOutItsRatios) {
    const ResultRows rows = RowsOf(
        "  0   75  .2 1 +1 1.5D-1 .25 -1 2.2     12.5  40 3 10mm 5 800 1E2 200 9  .9 .9 1.7\r\n"
        " 0 1 1 1 1 1 1 1 1  1 0 1 1 1 0 1 1 1\n");
    ASSERT_EQ(rows.Runs.size(), 2);
    EXPECT_THAT(rows.Runs[0].Inputs, ElementsAre(75, 0.2, 1, 1, 0.15, 0.25, -1, 2.2));
    // Both ratios are worked out afresh and the .9 in the file is ignored: 200 / 800 and 10 / 40
    // each give .25.
    EXPECT_THAT(rows.Runs[0].Outputs, ElementsAre(12.5, 40, 3, 10, 5, 800, 100, 200, 9, .25, .25));
    // The second row has 0 for both divisors, which gives a ratio of 0 instead of a division by
    // zero.
    EXPECT_EQ(rows.Runs[1].Outputs[kSDR], 0);
    EXPECT_EQ(rows.Runs[1].Outputs[kRDR], 0);
    EXPECT_FALSE(rows.FailedSimsFound);
}

TEST(ResultReader, SkipsBlankLinesAndCountsDamagedRowsAsFailed) {
    const QByteArray good = ResultRow(1, 2);
    const ResultRows blanks = RowsOf("\r\n" + good + "  \t\r\n\n" + good);
    EXPECT_EQ(blanks.Runs.size(), 2);
    EXPECT_FALSE(blanks.FailedSimsFound);

    // That is 17 fields, one short of the 18 a row needs, so each ending below decides the row's
    // fate. In the row with 1E-300 every field is readable, but the ratio 1E30 / 1E-300 overflows.
    const QByteArray sixteen = " 0" + QByteArray(" 1").repeated(16);
    for (const QByteArray& row : QList<QByteArray>{
             ResultRow(1, 2, -9),
             sixteen + " \r\n",
             sixteen + " NaN \r\n",
             sixteen + " ***** \r\n",
             sixteen + " 1E999 \r\n",
             sixteen + "\t1 \r\n",
             sixteen + " 12",
             " 0 1 1 1 1 1 1 1 1  1 1 1 1 1 1E-300 1 1E30 1 \r\n",
             "garbage\r\n",
         }) {
        const ResultRows rows = RowsOf(good + row);
        EXPECT_EQ(rows.Runs.size(), 1) << row.data();
        EXPECT_TRUE(rows.FailedSimsFound) << row.data();
    }
}

TEST(ResultReader, FindsTheLinesWhereverAPieceOfTheFileEnds) {
    constexpr int kLines = 30000;
    const TestFolder folder;
    // Over three offsets, a piece ends at every place of a line of three bytes.
    for (const char* indent : {"", " ", "  "}) {
        ResultReader reader(
            folder.Write("long.txt", indent + QByteArray("1\r\n").repeated(kLines) + "2\r3"));
        reader.SkipLines(kLines);
        // A "\r\n" cut in two by the end of a piece still has to count as one line end. Counted
        // twice, it would leave the reader on a "1" here.
        EXPECT_EQ(reader.NextLine().Number(), 2);
        EXPECT_EQ(reader.NextLine().Number(), 3);
    }
}

TEST(ResultReader, SaysWhenSuccessfulRowsAreLeftOut) {
    const QByteArray two = ResultRow(1, 2).repeated(2);
    // The third row has a return code of 1, so it does not count as left out.
    EXPECT_FALSE(RowsOf(two + ResultRow(1, 2, 1), 2).RowsLeftOut);
    EXPECT_TRUE(RowsOf(two, 1).RowsLeftOut);
    EXPECT_EQ(RowsOf(two, 1).Runs.size(), 1);
}

TEST(ColumnStatistics, HoldForLargeCloseAndEqualValues) {
    const ColumnStatistics close = Describe(std::vector{1e9 + 1, 1e9 + 2, 1e9 + 3});
    EXPECT_EQ(close.Minimum, 1e9 + 1);
    EXPECT_EQ(close.Maximum, 1e9 + 3);
    EXPECT_EQ(close.Mean, 1e9 + 2);
    // The squares are near 1e18, where a double no longer holds every whole number, so subtracting
    // sums of squares would lose the 1. The divisor is n - 1: the root of 2 / 2.
    EXPECT_EQ(close.StdDev, 1);

    EXPECT_EQ(Describe(std::vector(3, 0.1)).StdDev, 0);
    EXPECT_EQ(Describe(std::vector{-2e6}).Maximum, -2e6);
    EXPECT_EQ(Describe(std::vector{-2e6}).StdDev, 0);
}

}  // namespace
}  // namespace lorven::test
