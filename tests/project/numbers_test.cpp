/*
 * Pins how doubles and floats become text, how lenient and strict readers turn text into numbers,
 * and how halves are rounded.
 */
#include "project/numbers.h"

#include <cmath>

#include "support/test_folder.h"

namespace lorven::test {
namespace {

// Text holds at most 15 significant digits, so 0.1 + 0.2 gives 0.3 and 1e15 needs an exponent. The
// blank-led form puts a blank where a minus sign would stand and drops the zero before the point.
TEST(Numbers, AreWrittenInThePlainAndTheBlankLedForm) {
    const struct {
        double Value;
        const char* Plain;
        const char* BlankLed;
    } cases[] = {
        {0.4, "0.4", " .4"},
        {-0.25, "-0.25", "-.25"},
        {-0.0, "0", " 0"},
        {0.1 + 0.2, "0.3", " .3"},
        {0.0001, "0.0001", " .0001"},
        {1.2e-5, "1.2E-05", " 1.2E-05"},
        {999999999999999, "999999999999999", " 999999999999999"},
        {-1e15, "-1E+15", "-1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainText(c.Value), c.Plain);
        EXPECT_EQ(NumberText(c.Value), c.BlankLed);
    }
    EXPECT_EQ(SinglePlainText(0.1F), "0.1");
    EXPECT_EQ(SinglePlainText(1e7F), "1E+07");
}

TEST(Numbers, AreReadAsFarAsTheyGo) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"abc", 0}, {"1,5", 1}, {" -.5e1x", -5}, {"+3.", 3},    {"2e", 2},
        {"2e+", 2},    {".", 0},   {"nan", 0}, {"1 2", 1},      {"1e-999", 0}, {"1D2", 1},
    };
    // Reading stops at the first character that does not fit, so " -.5e1x" gives -5 and "abc"
    // gives 0. D is no exponent letter here, but ScanNumber below is handed it as one.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(LeadingNumber(QString(text)), value) << text;
    }
    EXPECT_EQ(BoxNumber(" 1 200"), 1200);
    EXPECT_EQ(ScanNumber("-1d2", "EeDd").Value, -100);
    EXPECT_TRUE(std::isinf(LeadingNumber(u"1e999")));
    EXPECT_EQ(StrictNumber(u" .5 "), 0.5);
    for (const char* text : {"", "5 m", "1,5", "1e999", "1.7976931348623157e308"}) {
        EXPECT_EQ(StrictNumber(QString(text)), std::nullopt) << text;
    }
}

TEST(Numbers, RoundHalvesToTheEvenNeighbour) {
    EXPECT_EQ(WholeNumber(2.5), 2);
    EXPECT_EQ(WholeNumber(3.5), 4);
    // Rounding to even would give 32768, one past the signed 16-bit range.
    EXPECT_EQ(WholeNumber(32767.5), std::nullopt);
    EXPECT_EQ(RoundToDecimals(0.125, 2), "0.12");
    EXPECT_EQ(RoundToDecimals(-0.004, 2), "0");
    EXPECT_EQ(RoundToDecimals(1234567.891, 2), "1234567.891");
    EXPECT_EQ(RoundToDecimals(2.718, 2, QLocale(QLocale::German)), "2,72");
}

}  // namespace
}  // namespace lorven::test
