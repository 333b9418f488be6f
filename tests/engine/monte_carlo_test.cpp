/*
 * Runs the uncertainty batches, for the strip with its source area and for the strip alone, with
 * scripts in the place of the models. A test sets distributions and sample counts in a plan, hands
 * it over with the batch from the base fixture, and then reads the result file, the uncert.*
 * inputs and the log. Heading lines come first in the result file, then the base row, then the
 * sample rows, so row positions and line counts below depend on the number of parameters. Scripts
 * that count those lines can fail, hang or change an input at a chosen sample.
 */
#include "engine/monte_carlo.h"

#include "support/scripted_batch.h"

namespace lorven::test {
namespace {

using namespace ExecRun;

constexpr const char* kResults = "output/UncResults.txt";
constexpr const char* kLog = "LogFile.Log";

class MonteCarlo : public ScriptedBatch {
protected:
    /// A distribution whose every sample is the same.
    void Fix(AnalysisParam param, double value) {
        // With both bounds equal a uniform draw can give nothing else, whatever the random numbers
        // are.
        plan.Distributions[param] = {Distribution::Uniform, {value, value}};
    }

    // One strip sample on top of the base run gives two result rows unless a test raises a count.
    UncertaintyPlan plan{.KzSampleCount = 0, .LorvenSampleCount = 1};
};

TEST_F(MonteCarlo, BothModelsGiveTheBaseRowAndClampedSamples) {
    // Lies below the lower limit for samples: the base row keeps .01 as the project has it, while
    // the sample row shows .05.
    batch.Base.Model.Source.CropFactor = 0.01;
    // Beyond the range of a curve number, so the sample row shows 100.
    Fix(kCurveNumber, 120);
    // Worked through with the draws given below: 0.3 + 0.05 * sqrt(-2 ln 0.204257) * sin(2 pi *
    // 0.93026575) = 0.26219.
    plan.Distributions[kErodibility] = {Distribution::Normal, {0.3, 0.05}};
    // 3.6 and 1 are the mean and deviation of K itself, not of its logarithm. ln K has the
    // variance ln(1 + (1 / 3.6)^2) = 0.0743 and the mean ln 3.6 - 0.0372 = 1.2438; the draw of
    // -0.5383 deviations gives e^1.0970 = 2.995.
    plan.Distributions[kSatConductivity] = {Distribution::LogNormal, {3.6, 1}};
    Fix(kInitWaterContent, 0.402);
    plan.Distributions[kStemSpacing] = {Distribution::Triangular, {4.5, 1, 5}};
    RunUncertaintyKzLorven(batch, plan);

    // Seed 0 draws 0.204257 and 0.93026575 for the erodibility, 0.602113 and 0.910272 for K, and
    // takes the sine of each pair; SS = 1 + sqrt(3.5 * 4 * 0.77993575) lies below the peak.
    EXPECT_EQ(
        folder.Read(kResults),
        CrLf({" Input Probability distributions: 0=Normal, 1=Lognormal, 2=triangular, 3=Uniform",
              "  Parmeter   On-Distribution    Paramters: Mean , dist parms", " 0  3  120  120  0",
              " 1  0  0.3  0.05  0", " 2  -1  0  0  0", " 3  -1  0  0  0", " 4  1  3.6  1  0",
              " 5  3  0.402  0.402  0", " 6  -1  0  0  0", " 7  2  4.5  1  5",
              " Rainfall (mm)  and Buffer Length (m) -> base kz= field.lis base vfs= strip.prj",
              " 55 8 ",
              " retv CN kzk kzc kzp isoks isothetai isdDp igrss FldROmm FldROm3 VFSROmm VFSROm3 "
              "VFSINFm3 FldSEDkg FldSEDconc VFSSEDkg VFSSEDconc SDR RDR  FlterTOSrc% SrcAream3 "
              "FlterAream3",
              "  0   75  .2  .01  1  .36  .25 -1  2.2      1.0   2.0   3.0   4.0   5.0   6.0   7.0 "
              "  8.0   9.0    .45   .6     5  5000 250",
              "  0   100  .262190422153816  .05  1  2.99522208530931  .39 -1  4.30440622502743   "
              "   1.0   2.0   3.0   4.0   5.0   6.0   7.0   8.0   9.0    .45   .6  "}));
    // What the models read, in their own units.
    EXPECT_EQ(Lines("inputs/uncert.inp")[3].simplified(), ".262190422153816 .05 1 -1 'K, C, P, Dp");
    // 2.99522208530931 / 360000 = 8.32006E-06, the step from cm/h to m/s. The water content of
    // 0.402 was cut to .39, just under the .4 beside it.
    EXPECT_EQ(Lines("inputs/uncert.iso")[0].simplified(), "8.32006134808141E-06 0 .4 .39 0 0");
    EXPECT_EQ(Column("inputs/uncert.isd", 0, 0).left(6), "2 .003");
    EXPECT_FALSE(folder.Has("uncert.lis") || folder.Has("uncert.prj") || folder.Has("LogFile.Log"));
}

TEST_F(MonteCarlo, TheStripAloneRunsOnTheProjectsOwnStormAndSediment) {
    // Would fail if it were started: a batch for the strip alone must not run the source-area
    // model, and the sample count of 5 set for it must have no effect.
    folder.WriteScript("kz", "exit 1");
    // The test above finds uncert.prj gone after a finished batch; here it has to stay so that it
    // can be read.
    batch.DebugMode = true;
    plan.KzSampleCount = 5;
    plan.WriteLog = true;
    Fix(kSatConductivity, 3.6);
    RunUncertaintyLorvenOnly(batch, plan);

    EXPECT_EQ(Lines(kResults)[6],
              " Rainfall (mm)  and Buffer Length (m) -> base kz= NO KZ INPUTS base vfs= strip.prj");
    // Two title lines, four parameter lines and three more make nine, so the rows start at index
    // 9: the base and one sample.
    EXPECT_EQ(Lines(kResults).mid(9).size(), 2);
    EXPECT_TRUE(Lines(kResults).last().startsWith("  0   0  0  0  0  3.6  .25  .003  2.2 "));
    EXPECT_EQ(Lines("uncert.prj").mid(3, 3).join(' '),
              "isd=inputs\\strip.isd irn=inputs\\strip.irn iro=inputs\\strip.iro");
    const char* setting = "Setting sim:  1 parameters";
    EXPECT_EQ(folder.Read("LogFile.Log"),
              CrLf({" Messages for debugging", "Executing sim:  0", "Saving sim:  0 parameters",
                    "Completed sim:  0 Return Value = 0", "Saved sim Data:  0", "Executing sim:  1",
                    setting, setting, setting, setting, "Saving sim:  1 parameters",
                    "Completed sim:  1 Return Value = 0", "Saved sim Data:  1"}));

    // Once the particle diameter is sampled, the project's own sediment file will no longer do,
    // and the strip project points to uncert.isd.
    Fix(kParticleDiameter, 0.02);
    AfterLorv("head -n 2 inputs/uncert.isd >> sediment");
    RunUncertaintyLorvenOnly(batch, plan);
    EXPECT_EQ(Lines("uncert.prj")[3], "isd=inputs\\uncert.isd");
    // Two values from the base run, then two from the sample: the diameter goes from .003 to .02
    // while the 7 from the project stays.
    EXPECT_EQ(Column("sediment", 0, 0), "7 .003 7 .02");
}

TEST_F(MonteCarlo, TheStripAloneStopsWhenTheProjectsOwnInputChanges) {
    plan.LorvenSampleCount = 3;
    Fix(kSatConductivity, 3.6);
    for (const char* name : {"inputs/strip.irn", "inputs/strip.iro", "inputs/strip.isd"}) {
        SCOPED_TRACE(name);
        folder.Write(name, "as the batch began");
        // Eleven lines are the nine of the heading, the base row and sample 1, so the input
        // changes during sample 2. Its row must not be saved, which leaves the two zeros expected
        // below.
        AfterLorv(QByteArray("if [ $(wc -l < output/UncResults.txt) = 11 ]; then echo saved > ") +
                  name + "; fi");
        EXPECT_THAT(ErrorOf([&] { RunUncertaintyLorvenOnly(batch, plan); }), HasText(name));
        EXPECT_EQ(Column(kResults, 9, 0), "0 0");
    }
}

TEST_F(MonteCarlo, EveryRowIsSavedAtOnceAndACancelledRunGetsOneToo) {
    Fix(kCurveNumber, 80);
    plan.KzSampleCount = 10;
    // Here the heading has 13 lines, so 15 means that the base and sample 1 are saved, and the
    // script hangs in sample 2.
    folder.WriteScript(
        "kz", "if [ $(wc -l < output/UncResults.txt) = 15 ]; then touch hanging; sleep 600; fi");
    CancelOnceThereIs("hanging");
    RunUncertaintyKzLorven(batch, plan);

    EXPECT_EQ(Column(kResults, 13, 0), "0 0 259");
    // The cancelled sample gets its return value and drawn parameters but no model results.
    EXPECT_EQ(Lines(kResults).last(), "  259   80  .2  .5  1  .36  .25 -1  2.2");
    EXPECT_TRUE(folder.Has("uncert.prj"));
}

TEST_F(MonteCarlo, NothingIsWrittenWithoutAPlanOrAResultFile) {
    const auto run = [&] { return ErrorOf([&] { RunUncertaintyKzLorven(batch, plan); }); };
    EXPECT_THAT(run(),
                HasText("No parameter is ticked with a distribution set, so nothing was run"));

    Fix(kCurveNumber, 80);
    // One more than the largest count allowed.
    plan.KzSampleCount = 32768;
    EXPECT_THAT(run(), HasText("32767"));

    plan.KzSampleCount = 1;
    batch.ChooseResultFile = [](QString&, const QString&) { return false; };
    EXPECT_EQ(run(), "Canceled the Uncertainty Simulations, the Filename was -> UncResults.txt");
    EXPECT_FALSE(folder.Has(kResults) || folder.Has("tempbat.bat"));
}

TEST_F(MonteCarlo, AResultFileReachedThroughALinkIsRefusedAsItsPlainSpellingIs) {
    Fix(kCurveNumber, 80);
    plan.WriteLog = true;
    QFile::link(folder.Path("output"), folder.Path("lnk"));
    QFile::link(folder.Path(), folder.Path("alias"));
    const std::pair<const char*, const char*> cases[] = {
        {"lnk/uncert.osp", "output/uncert.osp"},
        {"alias/uncert.prj", "uncert.prj"},
        {"alias/strip.prj", "strip.prj"},
        {"lnk/../field.lis", "field.lis"},
        // The log, while the batch writes it.
        {"LOGFILE.LOG", kLog},
        {"alias/LogFile.Log", kLog},
    };
    const auto refusal = [&](const QString& name) {
        batch.ChooseResultFile = [&](QString& chosen, const QString&) {
            chosen = folder.Path(name);
            return true;
        };
        // The chosen path is cut out of the message, so that the refusals of two spellings can be
        // compared word for word.
        return ErrorOf([&] { RunUncertaintyKzLorven(batch, plan); }).remove(folder.Path(name));
    };
    // What an earlier batch may have left, as far as the working files go.
    const QByteArray earlier = "osp=output\\uncert.osp";
    for (const auto& [spelling, plain] : cases) {
        SCOPED_TRACE(spelling);
        for (const bool exists : {false, true}) {
            if (exists) {
                folder.Write(plain, earlier);
            }
            // The plain spelling sets the standard, with the file absent and then present; the
            // linked one has to be refused in the same words.
            const QString expected = refusal(plain);
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(refusal(spelling), expected);
            if (QString(plain) == kLog) {
                // It is begun before the result file is asked for.
                EXPECT_EQ(folder.Read(plain), CrLf({" Messages for debugging"}));
            } else {
                // A refusal neither creates the file nor changes one that was there.
                EXPECT_EQ(folder.Has(plain) ? folder.Read(plain) : "", exists ? earlier : "");
            }
            EXPECT_FALSE(folder.Has("tempbat.bat"));
        }
    }

    // Another file of the same folder is taken.
    batch.ChooseResultFile = [&](QString& chosen, const QString&) {
        chosen = folder.Path("lnk/UncResults.txt");
        return true;
    };
    RunUncertaintyKzLorven(batch, plan);
    EXPECT_EQ(Column(kResults, 13, 0), "0 0");

    // Nor does the log write over a file of the base project's.
    Batch named = batch;
    named.Base.Model.ProjectFiles.Iso = kLog;
    folder.Write(kLog, "the user's");
    EXPECT_THAT(ErrorOf([&] { RunUncertaintyKzLorven(named, plan); }),
                HasText("would overwrite a file of the base project"));
    EXPECT_EQ(folder.Read(kLog), "the user's");

    // Without the log, its name is free for the results.
    plan.WriteLog = false;
    batch.ChooseResultFile = [&](QString& chosen, const QString&) {
        chosen = folder.Path("alias/LogFile.Log");
        return true;
    };
    // This base project does not name LogFile.Log, so the file left by the step before may be
    // replaced.
    RunUncertaintyKzLorven(batch, plan);
    EXPECT_EQ(Column(kLog, 13, 0), "0 0");
}

}  // namespace
}  // namespace lorven::test
