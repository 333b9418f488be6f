/*
 * Checks that rows of numbers and table text convert both ways, and that a refused line is named
 * by its number.
 */
#include "project/table_text.h"

#include "project/overland_flow_file.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace flxgrdFills;

TEST(TableText, ShowsOneRowALine) {
    EXPECT_EQ(SeriesText({{0, -1}, {600, 0.25}}), " 0, -1\r\n 600,  .25\r\n");

    OverlandFlowParams flow;
    SetDefaultSegments(flow);
    const QString text = SegPropText(flow.Segments);
    EXPECT_TRUE(text.startsWith(" .6182,  .4,  .03\r\n 1.2364,  .4,  .03\r\n"));
    // 14 segments of .6182 end at 8.6548, the length checked next.
    EXPECT_EQ(ParseSegPropText(text).size(), 14);
    EXPECT_TRUE(fileio::SegmentsEndAt(flow, 8.6548));
}

TEST(TableText, EachLineIsOneRowHoweverItEnds) {
    // In the third text x reads as 0, blank lines are skipped, the gap in "6 00" closes up and the
    // third field is ignored.
    for (const char* text :
         {" 0,  0\r\n 600,  .25\r\n", "0,0\n600,.25", "\n0, x\n  \n6 00, .25, 2"}) {
        EXPECT_EQ(ParseSeriesText(text), (Series{{0, 0}, {600, 0.25}})) << text;
    }
    EXPECT_TRUE(ParseSeriesText("").empty());
}

TEST(TableText, ALineThatIsNoRowOrOneTooManyIsRefusedByItsNumber) {
    const QString full = QString("1, 2, 3\n").repeated(kMaxSegments);
    EXPECT_EQ(ParseSegPropText(full).size(), kMaxSegments);
    const std::pair<QString, const char*> cases[] = {
        {"1, 2, 3\n\n4, 5\n6, 7, 8", "Line: 3"},
        {"1, 2, 1e999", "Line: 1"},
        {full + "4, 5, 6", "Line: 101"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(ErrorOf([&] { ParseSegPropText(each.first); }), HasText(each.second));
    }
}

}  // namespace
}  // namespace lorven::test
