/*
 * Runs design simulations with a shell script in the place of the lorv program, and checks the
 * results file and the inputs that the runs received. A setup gives the duration, storms, two
 * ranges and the path of the results; the batch supplies the base project. The scripts count or
 * record their calls in files of the test folder, which the tests read afterwards.
 */
#include "design/design_runs.h"

#include "support/scripted_batch.h"

namespace lorven::test {
namespace {

using DesignRoutines::RunDesignSimulations;

constexpr const char* kResults = "output/DesignRes.csv";
// Eight heading lines come first, so the first run's row has index 8 counted from 0.
constexpr int kFirstRow = 8;

class DesignRuns : public ScriptedBatch {
protected:
    // One storm of 20 at lengths 5 and 10 makes two runs. The increment 0 means that the spacing
    // isn't varied.
    DesignSetup setup{6, {20}, {{{5, 10, 5}, {2.2, 2.2, 0}}}, "\\output\\DesignRes.csv"};
};

TEST_F(DesignRuns, TheFileHasItsHeaderAndARowForEachRun) {
    batch.Base.WaterQuality = true;
    batch.Base.Model.OverlandFlow.WqOption = WaterQualityOption::Pesticides;
    // The second run leaves no water-quality summary and the third no balances, and neither may
    // take the first one's.
    folder.WriteScript("lorv",
                       "grep -q '^iwq=inputs.design.iwq' \"$1\" || exit 1\n"
                       "echo >> runs; run=$(wc -l < runs)\n"
                       "if [ $run != 3 ]; then cp summary output/uncert.osp; fi\n"
                       "if [ $run != 2 ]; then\n"
                       "  printf ' 9 %% = Runoff inflow reduction\\n\\n 75.0 %% = Pesticide\\n'"
                       " > output/uncert.owq\n"
                       "fi");
    // Adds a third run, at 15, for the script's case without balances.
    setup.Ranges[kFilterLength].Last = 15;
    RunDesignSimulations(batch, setup);

    // The first row ends in 1 - 75 / 100 = 0.25, the second stops after RDR, and the third holds
    // only -9 and its inputs.
    EXPECT_EQ(
        folder.Read(kResults),
        CrLf(
            {"Input Design Parameters:",
             " baselow, basehigh, baseinc; Filter Length & Media Spacing", " 5,  15,  5",
             " 2.2,  2.2,  0", "StrmDuration:,  6,  Amounts:  ,  20",
             "Base Info:, Rainfall (mm), Buffer Length (m) , -> , base kz= field.lis , base vfs= "
             "strip.prj",
             " 55,  8",
             " retv, Rainfall, InPNum, InpValue, FldROmm, FldROm3, VFSROmm, VFSROm3, VFSINFm3, "
             "FldSEDkg, FldSEDconc, VFSSEDkg, VFSSEDconc, SDR, RDR, PDR",
             "  0,  20,  0,  5,      1.0 ,  2.0 ,  3.0 ,  4.0 ,  5.0 ,  6.0 ,  7.0 ,  8.0 ,  9.0 , "
             " .45,  .6  , 0.25",
             "  0,  20,  0,  10,      1.0 ,  2.0 ,  3.0 ,  4.0 ,  5.0 ,  6.0 ,  7.0 ,  8.0 ,  9.0 "
             ", "
             " .45,  .6  ",
             " -9,  20,  0,  15"}));
    // Still two lines after three runs, so the commands of the runs don't pile up.
    EXPECT_EQ(Lines("tempbat.bat").size(), 2);
    EXPECT_FALSE(folder.Has("design.lis") || folder.Has("design.prj"));
}

TEST_F(DesignRuns, OnlyANumberOfPercentGivesAPollutantRatio) {
    // The ratio is 1 - percent / 100, so a reduction of -20 % gives 1.2. A number that overflows,
    // isn't finite or has a decimal comma gives no ratio, and neither does a line without "=
    // Pesticide".
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 75.0 %   = Pesticide", 0.25}, {" -20 % = Pesticide", 1.2},
        {" 1E999 % = Pesticide", {}},    {" ***** % = Pesticide", {}},
        {" NaN % = Pesticide", {}},      {"     % = Pesticide", {}},
        {" 0,455 % = Pesticide", {}},    {" 75.0%", {}},
    };
    for (const auto& [line, ratio] : cases) {
        const QString path =
            folder.Write("a.owq", QByteArray("Runoff inflow reduction\n\n") + line + '\n');
        EXPECT_EQ(DesignRoutines::ReadPollutantRatio(path), ratio) << line;
    }
    // A file that doesn't exist gives no ratio rather than an error.
    EXPECT_EQ(DesignRoutines::ReadPollutantRatio(folder.Path("none.owq")), std::nullopt);
}

TEST_F(DesignRuns, EachRangeIsRunAtTheBaseValueOfTheOther) {
    // Rainfall, duration, length, number of segments, first segment, spacing.
    AfterLorv(
        "cd inputs; tr -d '\\r' < design.ikw | awk 'NR == 3 {print $1} NR == 4 || NR == 5' > ikw\n"
        "echo $(awk '{print $1, $5; exit}' design.inp) $(cat ikw) $(awk '{print $1; exit}' "
        "design.igr)"
        " >> ../runs");
    setup.StormAmounts = {20, 0};
    // Equal ends with a nonzero increment still count as varied, with a single value. {8, 8, 0}
    // below is not varied and adds no run.
    setup.Ranges = {{{5, 5, 1}, {3, 3, 1}}};
    RunDesignSimulations(batch, setup);
    // With kAsBaseStorm the runs get the base project's rainfall 55 and duration 3.
    setup = {kAsBaseStorm, {kAsBaseStorm}, {{{8, 8, 0}, {0.1, 0.3, 0.1}}}, setup.DesignCsvPath};
    RunDesignSimulations(batch, setup);

    // Within a storm the lengths come first, at base spacing 2.2, then the spacings, at base
    // length 8. The last line shows that .3 isn't lost to rounding.
    EXPECT_EQ(folder.Read("runs"),
              "20 6 5 10 .5 .3 .02 2.2\n20 6 8 2 2 .2 .01 3\n"
              "0 6 5 10 .5 .3 .02 2.2\n0 6 8 2 2 .2 .01 3\n"
              "55 3 8 2 2 .2 .01 .1\n55 3 8 2 2 .2 .01 .2\n55 3 8 2 2 .2 .01 .3\n");
}

TEST_F(DesignRuns, ACancelledRunGetsNoRow) {
    // The first run leaves `ran` behind; the second finds it, creates `hanging` and sleeps until
    // it is cancelled.
    AfterLorv("if [ -f ran ]; then touch hanging; sleep 600; fi; touch ran");
    CancelOnceThereIs("hanging");
    RunDesignSimulations(batch, setup);
    EXPECT_EQ(Column(kResults, kFirstRow, 3), "5,");
}

TEST_F(DesignRuns, AProjectCalledDesignIsRefusedBeforeTheResultsAreTouched) {
    // The runs use the name design.prj for a project of their own, so the base project can't have
    // it.
    batch.Base.LorvenProjectName = "design.prj";
    EXPECT_THAT(ErrorOf([&] { RunDesignSimulations(batch, setup); }), HasText("design.prj"));
    EXPECT_FALSE(folder.Has(kResults));
}

}  // namespace
}  // namespace lorven::test
