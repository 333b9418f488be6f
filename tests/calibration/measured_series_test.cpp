/*
 * Checks how a measured series is read from a file, parsed from typed text, checked and written
 * back. Reading a file is lenient and reports what it leaves out as a warning, while the check of
 * typed text fails with the number of the offending line. A weight that rounds to zero ends the
 * written file.
 */
#include "calibration/measured_series.h"

#include "support/test_folder.h"

namespace lorven::test {
namespace {

using flxgrdFills::CheckMeasHydText;
using flxgrdFills::MeasHydText;
using flxgrdFills::ParseMeasHydText;

TEST(MeasuredData, IsReadLenientlyUpToTheFirstRowOfZeros) {
    const TestFolder folder;
    const MeasuredFile read = ReadMeasuredFile(
        folder.Write("a.txt", "0,5 1,2 1\r\n\t60\t2e-3 1.5 wet\n120 3m3 2.5\n180 4\n\n240 5 1\n"));
    // Decimal commas, tabs and trailing words are accepted. Weights become whole numbers, 1.5 and
    // 2.5 both giving 2, and a weight that is left out counts as 0.
    EXPECT_EQ(read.Rows, (MeasuredSeries{{0.5, 1.2, 1}, {60, 0.002, 2}, {120, 3, 2}, {180, 4, 0}}));
    EXPECT_THAT(read.Warning.value_or(""), HasText("Line 5 "));
    EXPECT_THAT(ErrorOf([&] { ReadMeasuredFile(folder.Write("b.txt", "1 1 1\n2 2 40000\n")); }),
                HasText("too large"));
}

TEST(MeasuredData, WarnsOnlyWhenRowsAreLeftOut) {
    const TestFolder folder;
    const QByteArray full = QByteArray("1 2 3\r\n").repeated(kMaxMeasuredRows);
    EXPECT_EQ(ReadMeasuredFile(folder.Write("a.txt", full + "\r\n \r\n")).Warning, std::nullopt);

    // One row beyond the limit: the rows kept stop at the limit, while the warning counts the row
    // left out as well.
    const MeasuredFile cut = ReadMeasuredFile(folder.Write("a.txt", full + "4 5 6"));
    EXPECT_EQ(cut.Rows.size(), kMaxMeasuredRows);
    EXPECT_THAT(cut.Warning.value_or(""), HasText("501 rows"));
}

TEST(MeasuredData, IsWrittenUpToTheFirstRowWithoutWeight) {
    const TestFolder folder;
    WriteMeasuredFile(folder.Path("a.txt"), ParseMeasHydText("0, 0.001, 1\n60,2,123"));
    EXPECT_EQ(folder.Read("a.txt"), CrLf({"   0  .001  1", "   60  2  123"}));

    // The weight .4 rounds to 0, so the file stops before that row although the text form still
    // lists all three.
    const MeasuredSeries series = ParseMeasHydText("0, 0.001, 1\n60, 2, .4\n120, 3, 1\n");
    EXPECT_EQ(MeasHydText(series), " 0,  .001,  1\r\n 60,  2,  0\r\n 120,  3,  1\r\n");
    WriteMeasuredFile(folder.Path("a.txt"), series);
    EXPECT_EQ(folder.Read("a.txt"), CrLf({"   0  .001  1", ""}));
}

TEST(MeasuredData, MayHaveAWeightOfZeroOnlyInTheLastOfSeveralRows) {
    const std::pair<const char*, const char*> cases[] = {
        {" ", "Line: 1"},
        {"60, 2, 0", "Line: 1"},
        {"0, 1, 1\n\n60, 2, .4\n120, 3, 1", "Line: 3"},
        {"0, 1, 1\n0, 0, 0\n120, 3, 1", "Line: 2"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ErrorOf([&] { CheckMeasHydText(c.first); }), HasText(c.second)) << c.first;
    }
    EXPECT_EQ(ErrorOf([] { CheckMeasHydText("0, 0, .6\n60, 2, 0\n \n"); }), "");
}

}  // namespace
}  // namespace lorven::test
