/*
 * Checks how the texts typed for a design become a setup with its list of storms, and how unusable
 * ones are refused. The tests start from one valid set of entries and change a few of them. A
 * refusal must quote the label of the entry at fault.
 */
#include "design/design_setup.h"

#include "support/test_folder.h"

namespace lorven::test {
namespace {

using Storms = DesignEntries::Storms;
using testing::DoubleEq;
using testing::ElementsAre;

DesignEntries ValidEntries() {
    // The spacing isn't varied, so its empty range texts do no harm.
    return {.StormChoice = Storms::Range,
            .Duration = "6",
            .ReturnPeriodAmounts = {"0", "30", "0", "45", "-2", "0", "45"},
            .StormRange = {"20", "45", "10"},
            .Variables = {{{true, {"5", "15", "5"}, "8"}, {false, {"", "", ""}, "2.2"}}},
            .ResultsName = "DesignRes"};
}

TEST(DesignSetup, EachChoiceGivesItsStorms) {
    DesignEntries entries = ValidEntries();
    // The next step, 50, would pass the upper value 45, so the list stops at 40.
    EXPECT_THAT(MakeDesignSetup(entries).StormAmounts, ElementsAre(20, 30, 40));
    // Steps of -0.1 aren't exact in binary, hence DoubleEq, but the list must end in exactly 0 and
    // not in a tiny remainder.
    entries.StormRange = {"0.3", "0", "-0.1"};
    EXPECT_THAT(MakeDesignSetup(entries).StormAmounts,
                ElementsAre(0.3, DoubleEq(0.2), DoubleEq(0.1), 0));
    // 25 storms are the most allowed; from 0 to 25, below, would be 26.
    entries.StormRange = {"1", "25", "1"};
    EXPECT_EQ(MakeDesignSetup(entries).StormAmounts.size(), 25U);

    entries.StormChoice = Storms::SpecificValues;
    // Amounts of 0 or less are left out, and the repeated 45 is kept.
    EXPECT_THAT(MakeDesignSetup(entries).StormAmounts, ElementsAre(30, 45, 45));

    entries.StormChoice = Storms::Base;
    // The base storm brings its own duration, so this text isn't looked at.
    entries.Duration = "not needed";
    EXPECT_THAT(MakeDesignSetup(entries).StormAmounts, ElementsAre(kAsBaseStorm));
}

TEST(DesignSetup, AnEntryThatCannotBeUsedIsRefusedByName) {
    // An increment of .05 from 5 to 15 makes 201 lengths, one over the limit. Ticking the spacing
    // makes its empty range count.
    const std::pair<const char*, std::function<void(DesignEntries&)>> cases[] = {
        {"Duration (hrs)\" must be a number", [](auto& e) { e.Duration = "6 h"; }},
        {"Inc (mm)\" doesn't lead", [](auto& e) { e.StormRange[2] = "0"; }},
        {"Inc (mm)\" gives more than 25",
         [](auto& e) {
             e.StormRange = {"0", "25", "1"};
         }},
        {"T = 50\" must be a number",
         [](auto& e) {
             e.StormChoice = Storms::SpecificValues;
             // Empty is refused, although "0" is accepted and means no storm.
             e.ReturnPeriodAmounts[5] = "";
         }},
        {"(m): Increment\" doesn't lead", [](auto& e) { e.Variables[0].Range[2] = "-5"; }},
        {"(m): Increment\" gives more than 200", [](auto& e) { e.Variables[0].Range[2] = ".05"; }},
        {"(cm): Lower\" must be a number", [](auto& e) { e.Variables[1].Varied = true; }},
        {"Filename", [](auto& e) { e.ResultsName = "..\\inputs\\a"; }},
        {"Filename", [](auto& e) { e.ResultsName = "../a"; }},
        {"Filename", [](auto& e) { e.ResultsName = " "; }},
    };
    for (const auto& [message, spoil] : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        DesignEntries entries = ValidEntries();
        spoil(entries);
        EXPECT_THAT(ErrorOf([&] { MakeDesignSetup(entries); }), HasText(message));
    }
}

}  // namespace
}  // namespace lorven::test
