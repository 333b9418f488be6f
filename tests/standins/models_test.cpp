/*
 * Runs the two model programs, kz for the source area and lorv for the strip, on the sample
 * project and checks their reports. RunChanged restores the sample, passes its input files through
 * a ProjectModel to make one change, and runs kz and then lorv. Value then picks single results
 * out of a report by their labels, and ExpectClosedBalances compares what entered the strip with
 * what left it. The tests of the unchanged sample and of bad input files call Run directly.
 */
#include <QProcess>

#include "project/numbers.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_model.h"
#include "project/source_area_file.h"
#include "project/text_file.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

class Standins : public testing::Test {
protected:
    Standins() { folder.AddSample(); }

    /// Returns the exit code and keeps what the program printed.
    int Run(const QString& program, const QString& project) {
        QProcess process;
        process.setWorkingDirectory(folder.Path());
        // Errors printed by the program have to end up in printed too, where the test of bad input
        // looks for the file name.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(folder.Path(program), {project});
        process.waitForFinished();
        printed = process.readAll();
        // A crash has no usable exit code, and -1 keeps it apart from the failure code 1.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    /// Runs both models on the sample with one change.
    void RunChanged(void (*change)(ProjectModel&)) {
        // Puts back the original inputs, so that the changes of earlier calls don't add up.
        folder.AddSample();
        const QString input = folder.Path("inputs/sample.");
        ProjectModel model;
        EXPECT_FALSE(fileio::ReadInpFile(input + "inp", model.Source));
        fileio::ReadIkwFile(input + "ikw", model.OverlandFlow);
        fileio::ReadIsoFile(input + "iso", model.Soil);
        fileio::ReadIgrFile(input + "igr", model.Vegetation);
        change(model);
        fileio::WriteInpFile(input + "inp", model.Source);
        // As in an analysis, the flag is set although the project names no .iwq file.
        fileio::WriteIkwFile(input + "ikw", model.OverlandFlow, true);
        fileio::WriteIsoFile(input + "iso", model.Soil);
        fileio::WriteIgrFile(input + "igr", model.Vegetation);
        // kz goes first, as the strip's sediment input has to match the soil loss that it reports.
        EXPECT_EQ(Run("kz", "sample.lis"), 0) << printed.toStdString();
        EXPECT_EQ(Run("lorv", "sample.prj"), 0) << printed.toStdString();
    }

    double Value(const QString& label, const QString& report = "output/sample.osp") const {
        // Report lines have the number first and the label after an equals sign, which keeps out
        // text that only mentions the label. Exactly one line may match. Without one, value gives
        // an empty string instead of failing.
        const QStringList lines = ReadLines(folder.Path(report)).filter("= " + label);
        EXPECT_EQ(lines.size(), 1) << label.toStdString();
        return LeadingNumber(lines.value(0));
    }

    // Rain and inflow from the source must equal infiltration and outflow, and sediment likewise,
    // to within 0.002 percent of the input. With an input of zero the tolerance is zero too, so
    // the two sides must then agree exactly.
    void ExpectClosedBalances() const {
        const double water = Value("Total Rainfall") + Value("Total Runoff from Source");
        EXPECT_NEAR(Value("Total Infiltration") + Value("Total Runoff out"), water, water * 2e-5);
        const double sediment = Value("Mass Sediment Input");
        EXPECT_NEAR(Value("Mass Sediment retained") + Value("Mass Sediment Output"), sediment,
                    sediment * 2e-5);
    }

    TestFolder folder;
    QString printed;
};

TEST_F(Standins, TheSampleRunsAndEveryReportSaysWhatMadeIt) {
    for (const auto& [program, project] :
         {std::pair{"kz", "sample.lis"}, {"lorv", "sample-wq.prj"}}) {
        ASSERT_EQ(Run(program, project), 0);
        EXPECT_TRUE(printed.startsWith("*** STAND-IN"));
    }
    const QStringList reports = QDir(folder.Path("output")).entryList(QDir::Files);
    EXPECT_EQ(reports.size(), 8);
    for (const QString& name : reports) {
        EXPECT_THAT(folder.Read("output/" + name).left(150), HasText("Not for engineering"));
        EXPECT_FALSE(ExceedsSizeLimit(folder.Path("output/" + name)));
    }

    // By hand: 55 mm on curve number 80 give (55 - 12.7)² / (55 + 50.8) mm of runoff.
    const QString summary = "output/sample-wq.osp";
    // The 12.7 and 50.8 above are a fifth and four fifths of the retention, 25400 / 80 - 254 =
    // 63.5 mm, and so the result is 1789.29 / 105.8 = 16.912.
    EXPECT_NEAR(Value("Runoff Depth", summary), 16.912, 0.002);
    EXPECT_NEAR(Value("Depth of Rainfall", summary), 55, 0.002);
    EXPECT_NEAR(Value("Mass Sediment Input", summary), Value("Soil loss", "output/sample.hyt"),
                0.1);
    EXPECT_THAT(Value("Pesticide reduction", "output/sample-wq.owq"),
                testing::AllOf(testing::Gt(10), testing::Lt(90)));
}

TEST_F(Standins, EachParameterMovesTheResultsTheWayPhysicsSays) {
    const char* runoff = "Total Runoff out";
    const char* sediment = "Mass Sediment Output";
    const struct {
        const char* Name;
        // Plain function pointers, so the lambdas can't capture anything.
        void (*Change)(ProjectModel&);
        const char* Grows;
    } cases[] = {
        {"more rain", [](ProjectModel& m) { m.Source.RainDepth = 60; }, runoff},
        {"higher curve number", [](ProjectModel& m) { m.Source.CurveNumber = 82; }, runoff},
        {"higher K", [](ProjectModel& m) { m.Source.Erodibility *= 1.1; }, sediment},
        {"higher C", [](ProjectModel& m) { m.Source.CropFactor *= 1.1; }, sediment},
        {"higher P", [](ProjectModel& m) { m.Source.PracticeFactor *= 1.1; }, sediment},
        {"finer particles", [](ProjectModel& m) { m.Source.ParticleDiameter *= 0.9; }, sediment},
        {"tighter soil", [](ProjectModel& m) { m.Soil.SatConductivity *= 0.9; }, runoff},
        {"wetter soil", [](ProjectModel& m) { m.Soil.InitWaterContent = 0.35; }, runoff},
        {"thinner grass", [](ProjectModel& m) { m.Vegetation.StemSpacing = 3; }, sediment},
        {"shorter strip", [](ProjectModel& m) { m.OverlandFlow.BufferLength = 7; }, runoff},
        {"shorter strip", [](ProjectModel& m) { m.OverlandFlow.BufferLength = 7; }, sediment},
    };
    // Even the base goes through reading and writing, so that rounding in the files can't pass for
    // an effect.
    RunChanged([](ProjectModel&) {});
    const QHash<QString, double> base{{runoff, Value(runoff)}, {sediment, Value(sediment)}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        RunChanged(each.Change);
        // A gain of half a percent or less doesn't count as a response.
        EXPECT_GT(Value(each.Grows), base[each.Grows] * 1.005);
        ExpectClosedBalances();
    }
}

TEST_F(Standins, TheBalancesCloseAtTheLimitsOfTheAnalyses) {
    // The type is spelled out because each lambda has a type of its own and only converts to the
    // pointer.
    for (void (*change)(ProjectModel&) : std::initializer_list<void (*)(ProjectModel&)>{
             [](ProjectModel& m) { m.Source.RainDepth = 0; },
             [](ProjectModel& m) { m.Source.CurveNumber = 10; },
             [](ProjectModel& m) { m.Source.CurveNumber = 100; },
             [](ProjectModel& m) { m.Source.Erodibility = m.Source.ParticleDiameter = -1; },
             [](ProjectModel& m) { m.Source.ParticleDiameter = 1e-6; },
             [](ProjectModel& m) { m.Soil.SatConductivity = 5e-13; },
             [](ProjectModel& m) { m.Soil.InitWaterContent = 0.75; },
             [](ProjectModel& m) { m.Vegetation.StemSpacing = 0.02; }}) {
        RunChanged(change);
        ExpectClosedBalances();
    }
}

TEST_F(Standins, BadInputGivesAMessageThatNamesTheFileAndAFailureCode) {
    const struct {
        const char *Program, *Project, *File, *Bytes;
    } cases[] = {
        {"kz", "sample.lis", "sample.inp", "55 0 .5 3 3 100 .04"},
        {"lorv", "sample.prj", "sample.iso", "5E-06 .17"},
        {"lorv", "sample.prj", "sample.igr", "0 .015 18 .03 0"},
        {"lorv", "sample.prj", "sample.irn", "3 0\n0 0\n"},
    };
    for (const auto& each : cases) {
        // Mends the file that the case before had damaged, so that only one is bad at a time.
        folder.AddSample();
        folder.Write(QString("inputs/") + each.File, each.Bytes);
        EXPECT_EQ(Run(each.Program, each.Project), 1) << each.File;
        EXPECT_THAT(printed, HasText(each.File));
    }
    // A failed run must not leave a report behind.
    EXPECT_TRUE(QDir(folder.Path("output")).isEmpty());
}

}  // namespace
}  // namespace lorven::test
