/*
 * Varies model inputs one at a time or as a grid, and checks which runs result and what the files
 * record. Vary ticks a parameter in the shared plan, and the run functions take that plan with the
 * scripted batch, whose models are scripts. The tests then read columns of the result files, where
 * the first row is the base run. Others check that a bad plan or a cancelled file choice is
 * refused before a file is written.
 */
#include "engine/sensitivity_runs.h"

#include "support/scripted_batch.h"

namespace lorven::test {
namespace {

using namespace ExecRun;

constexpr const char* kGrid = "output/MULTDimSens.msn";
// Five lines about the parameter and a line of column names come before the rows.
constexpr int kFirstSenRow = 6;

class SensitivityRuns : public ScriptedBatch {
protected:
    void Vary(AnalysisParam param, double minimum, double maximum, double increment) {
        // The 0.5 only appears as "Base" in the heading. The base run takes its value from the
        // batch's model, such as 75 for the curve number.
        plan[param] = {true, 0.5, minimum, maximum, increment};
    }

    SensitivityPlan plan;
};

TEST_F(SensitivityRuns, EachParameterGetsItsBaseRunAndSteps) {
    Vary(kCurveNumber, 90, 104, 4);  // 3.5 steps round to 4, and the last two hit the limit.
    Vary(kErodibility, 0.1, 0.3, 0.1);
    // The maximum lies below the minimum while the increment is positive, so only the base run is
    // left.
    Vary(kCropFactor, 0.9, 0.1, 0.1);
    // An increment of 0 leaves the parameter out altogether, without even a file for the base run.
    Vary(kPracticeFactor, 0.1, 0.9, 0);
    Vary(kInitWaterContent, 0.4005, 0.402, 0.0015);
    RunSensitivityKzLorven(batch, plan);

    EXPECT_EQ(Lines("output/kzKsens.sen").first(5).join('\n'),
              " Input Sensitivity parameters:\n  Parameter   Base    Min   Max  Increment\n"
              " 1  0.5  0.1  0.3  0.1 \n"
              " Rainfall (mm)  and Buffer Length (m) -> base kz= field.lis base vfs= strip.prj\n"
              " 55 8 ");
    EXPECT_EQ(Column("output/kzCNsens.sen", kFirstSenRow, 1), "75 90 94 98 100 100");
    EXPECT_EQ(Column("output/kzKsens.sen", kFirstSenRow, 1), "75 75 75 75");
    EXPECT_EQ(Column("output/kzKsens.sen", kFirstSenRow, 2), ".2 .1 .2 .3");
    EXPECT_EQ(Column("output/kzCsens.sen", kFirstSenRow, 3), ".5");
    EXPECT_FALSE(folder.Has("output/kzPsens.sen"));
    // 0.4005 is run as it is, but the next step, 0.402, is brought down to 0.39.
    EXPECT_EQ(Column("output/isoThetaIsens.sen", kFirstSenRow, 6), ".25 .4005 .39");
    EXPECT_FALSE(folder.Has("uncert.prj") || folder.Has("inputs/uncert.inp"));
}

TEST_F(SensitivityRuns, TheStripsSedimentChangesOnlyWhileTheDiameterIsVaried) {
    AfterLorv("head -n 2 inputs/uncert.isd >> sediment");
    Vary(kParticleDiameter, 0.01, 0.01, 1);
    Vary(kStemSpacing, 3, 3, 1);
    RunSensitivityKzLorven(batch, plan);
    // Each run adds two lines, the sediment class and a value. Only the second run, the step of
    // the diameter, has class 7 with .01; the spacing runs are back at class 2 with .003.
    EXPECT_EQ(Column("sediment", 0, 0), "2 .003 7 .01 2 .003 2 .003");

    Vary(kCurveNumber, 60, 70, 10);
    RunSensitivityLorvenOnly(batch, plan);
    // The first eight lines are from the four runs above. On the strip alone, the base run of the
    // diameter already has class 7, but still with .003.
    EXPECT_EQ(Column("sediment", 8, 0), "7 .003 7 .01 2 .003 2 .003");
    EXPECT_EQ(Lines("output/igrSSsens.sen").first(4).join('\n'),
              "Input Sensitivity parameters:\n Parameter   Base    Min   Max  Increment\n"
              " 7  0.5  3  3  1 \n Rainfall (mm)  and Buffer Length (m) -> base kz= LORV ONLY "
              "simulation base vfs= strip.prj");
    EXPECT_FALSE(folder.Has("output/kzCNsens.sen"));
}

TEST_F(SensitivityRuns, ACancelledRunGetsNoRowAndLaterParametersNoFile) {
    Vary(kCurveNumber, 60, 90, 10);
    Vary(kStemSpacing, 1, 3, 1);
    // The base run with 75 and the step 60 pass, then the step 70 hangs until it is cancelled.
    AfterLorv("if grep -q ' 70 ' inputs/uncert.inp; then touch hanging; sleep 600; fi");
    CancelOnceThereIs("hanging");
    RunSensitivityKzLorven(batch, plan);

    EXPECT_EQ(Column("output/kzCNsens.sen", kFirstSenRow, 1), "75 60");
    EXPECT_FALSE(folder.Has("output/igrSSsens.sen"));
}

TEST_F(SensitivityRuns, TheGridRunsEveryCombinationAndRecordsWhatWasRun) {
    batch.Base.Model.Source.Erodibility = kModelChooses;
    batch.Base.Model.Vegetation.StemSpacing = 40;
    Vary(kCropFactor, 0.1, 0.3, 0.1);
    Vary(kInitWaterContent, 0.5, 0.2, -0.3);
    RunMultiDimSensitivity(batch, plan);

    EXPECT_EQ(Lines(kGrid).first(7).join('\n'),
              " MULTi-Dimensional Sensitivity Analysis, Input Sensitivity parameters:\n"
              "  Parameter   Base    Min   Max  Increment\n"
              " 2  0.5  0.1  0.3  0.1 \n 5  0.5  0.5  0.2  -0.3 \n"
              " Rainfall (mm)  and Buffer Length (m) -> base kz= field.lis base vfs= strip.prj\n"
              " 55 8 \n"
              " retv CN kzk kzc kzp isoks isothetai isdDp  igrss FldROmm FldROm3 VFSROmm VFSROm3 "
              "VFSINFm3 FldSEDkg FldSEDconc VFSSEDkg VFSSEDconc SDR RDR");
    EXPECT_EQ(Column(kGrid, 7, 2), "-1 -1 -1 -1 -1 -1 -1");
    // Three crop factors times two water contents give six runs after the base run. The parameter
    // that comes first changes slowest.
    EXPECT_EQ(Column(kGrid, 7, 3), ".5 .1 .1 .2 .2 .3 .3");
    EXPECT_EQ(Column(kGrid, 7, 6), ".25 .39 .2 .39 .2 .39 .2");
    EXPECT_EQ(Column(kGrid, 7, 7), "-1 -1 -1 -1 -1 -1 -1");
    // The base run keeps its spacing of 40, while the grid's runs are held to 30.01 although the
    // spacing is not varied.
    EXPECT_EQ(Column(kGrid, 7, 8), "40 30.01 30.01 30.01 30.01 30.01 30.01");
}

TEST_F(SensitivityRuns, APlanThatCannotBeRunIsRefusedBeforeAnythingIsWritten) {
    const auto oneAtATime = [&] { return ErrorOf([&] { RunSensitivityKzLorven(batch, plan); }); };
    const auto grid = [&] { return ErrorOf([&] { RunMultiDimSensitivity(batch, plan); }); };
    // This makes 901 values. Alone they are allowed, but with the 291 spacings from 1 to 30 by 0.1
    // the grid would have 262191 points.
    Vary(kCurveNumber, 10, 100, 0.1);

    Vary(kStemSpacing, 1, 30, 1e-9);
    EXPECT_THAT(oneAtATime(), HasText("increment of SS is too small"));
    EXPECT_THAT(grid(), HasText("increment of SS is too small"));
    Vary(kStemSpacing, 1, 30, 0.1);
    EXPECT_THAT(grid(), HasText("more than 32767 points"));
    Vary(kStemSpacing, 1, 30, 0);
    EXPECT_THAT(grid(), HasText("increment of SS is 0"));

    Vary(kStemSpacing, 1, 30, 1);
    batch.ChooseResultFile = [&](QString& name, const QString&) {
        // For a name with "kz" the path is put in front and the result is true. For any other name
        // the right side is not evaluated, so the name stays as it was for the message and the
        // choice counts as cancelled.
        return name.startsWith("kz") && !name.prepend(folder.Path("output/")).isEmpty();
    };
    EXPECT_EQ(oneAtATime(),
              "Cancelling the Sensitivity Simulations, the filename was: igrSSsens.sen");
    // The first file had already been chosen, so all choices have to be made before one file is
    // created.
    EXPECT_TRUE(QDir(folder.Path("output")).isEmpty());
}

TEST_F(SensitivityRuns, SaysSoBeforeAskingForAFileWhenNothingWouldRun) {
    int asked = 0;
    batch.ChooseResultFile = [&](QString& name, const QString&) {
        ++asked;
        name = folder.Path("output/" + name);
        return true;
    };
    const auto oneAtATime = [&] { return ErrorOf([&] { RunSensitivityLorvenOnly(batch, plan); }); };
    EXPECT_THAT(oneAtATime(), HasText("No parameter is ticked, so nothing was run"));
    Vary(kCurveNumber, 60, 90, 10);  // Not run on the filter strip alone.
    Vary(kSatConductivity, 1, 2, 0);
    Vary(kStemSpacing, 1, 3, 0);
    EXPECT_THAT(oneAtATime(), HasText("Every ticked parameter has an increment of 0, so nothing"));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(QDir(folder.Path("output")).isEmpty());

    Vary(kStemSpacing, 1, 3, 1);
    RunSensitivityLorvenOnly(batch, plan);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(folder.Has("output/isoKSsens.sen"));
}

}  // namespace
}  // namespace lorven::test
