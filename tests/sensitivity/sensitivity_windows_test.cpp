/*
 * Drives the sensitivity windows as a user would, from typed ranges through batches of simulations
 * to charts, statistics and the saved report. Answers to file dialogs and expected messages are
 * queued before the click, entry or menu that brings them up. The batches and the analysis meet in
 * a results file in the test folder: the analysis window reads it, and the chart and the viewer
 * show what comes of it. Some tests write that file again to check which windows are then put
 * away.
 */
#include "support/analysis_fixture.h"
#include "support/result_files.h"

namespace lorven::test {
namespace {

constexpr const char* kSourceArea = "frmSenKZParams";
constexpr const char* kStrip = "frmSenVFSParams";
constexpr const char* kAnalysis = "frmSenAnalyze";
constexpr const char* kChart = "frmPlotSen";

class SensitivityWindows : public AnalysisTest {
protected:
    /// `range` is the minimum, the maximum and the increment.
    void Vary(const QString& window, const QString& param, const QStringList& range) {
        // The parameter is ticked first, then boxes 1 to 3 are filled in order. Box 0 is left as
        // it stands.
        Window(window).Click("chk" + param);
        for (int box = 1; box <= range.size(); ++box) {
            Window(window).Type(IndexedName("txtBase" + param, box), range[box - 1]);
        }
    }

    void Analyse(const QString& path) {
        prompts.ChooseFile(path);
        Menu("mnuSensAnalysis");
    }

    std::vector<ChartPoint> Plot(const QString& button) {
        Window(kAnalysis).Click(button);
        // The points come back by value, so a test can keep one series and compare it with later
        // plots in the same chart window.
        return Points(kChart);
    }
};

TEST_F(SensitivityWindows, RangesForBothModelsLeadToTheFourChartsAndTheReport) {
    SetUpBothModels("mnuSensParam");
    EXPECT_EQ(Window(kSourceArea).Text("txtBaseCN(2)"), " 80");
    Vary(kSourceArea, "CN", {"70", "90", "5"});
    Vary(kStrip, "SS", {"1", "2", "1"});
    DoSimulations(kStrip, {"output/cn.sen", "output/ss.sen"});
    // Each varied parameter has a file of its own. The last three numbers here are the range typed
    // above: 1, 2 and 1.
    EXPECT_THAT(folder.Read("output/ss.sen"), HasText("\r\n 7  2  1  2  1 \r\n"));

    Analyse(folder.Path("output/cn.sen"));
    EXPECT_EQ(Window(kAnalysis).Text("lblParameter"), "Curve Number");
    // No output is chosen yet, so the button opens no chart.
    Window(kAnalysis).Click("cmdPlot");
    EXPECT_FALSE(IsLoaded(kChart));

    Window(kAnalysis).Click("Option2(0)");
    const std::vector<ChartPoint> runoff = Plot("cmdPlot");
    // 70 to 90 by 5 makes five steps. The test must end here if there are fewer, since the lines
    // below read up to index 4.
    ASSERT_EQ(runoff.size(), 5U);
    EXPECT_EQ(runoff[3].X, 85);
    EXPECT_EQ(Window(kChart).Text("lblBaseRange"), "Range = 70 to 90 in increments of 5");
    // At a curve number of 85; the base run is the step at 80.
    const double slope = (runoff[4].Y - runoff[2].Y) / 10;
    EXPECT_GT(slope, 0);
    // The sensitivity charts leave out the first and last steps and hold 75, 80 and 85, so index 2
    // here is the step that runoff has at index 3.
    EXPECT_DOUBLE_EQ(Plot("cmdPlotAbsSen").at(2).Y, slope);
    EXPECT_DOUBLE_EQ(Plot("cmdPlotRBaseSen").at(2).Y, slope * 80 / runoff[2].Y);
    EXPECT_DOUBLE_EQ(Plot("cmdPlotRelSen").at(2).Y, slope * 85 / runoff[3].Y);
    EXPECT_EQ(Window(kChart).Caption(), "Relative Sensitivity Plot for Curve Number");

    const QString path = folder.Path("output/SenResult.out");
    prompts.ChooseFile(path);
    prompts.ExpectMessage("Done writing output to " + path);
    Window(kAnalysis).Click("cmdOutputSenResults");
    EXPECT_EQ(folder.Read("output/SenResult.out").count("\r\n Statistics\r\n"), kOutputCount);
    EXPECT_EQ(Window("frmGenViewer").Text("txtFile"), path);
    EXPECT_THAT(Window("frmGenViewer").Text("txtOtpt"), HasText("Input: Curve Number Output: RDR"));

    prompts.CancelFile();
    // A cancelled dialog ends in this message, and the viewer is emptied instead of keeping the
    // earlier report.
    prompts.ExpectMessage("Bad filename -> SenResult.out");
    Window(kAnalysis).Click("cmdOutputSenResults");
    EXPECT_EQ(Window("frmGenViewer").Text("txtOtpt"), "");

    // Not over the results that the report is drawn from, by any spelling.
    const QByteArray results = folder.Read("output/cn.sen");
    // This spelling differs from cn.sen in its capitals and a trailing blank. The bytes compared
    // below show that the refusal comes before anything is written.
    prompts.ChooseFile(folder.Path("output/CN.SEN "));
    prompts.ExpectMessage("The report would be written over the results that it is drawn from");
    Window(kAnalysis).Click("cmdOutputSenResults");
    EXPECT_EQ(folder.Read("output/cn.sen"), results);
    EXPECT_TRUE(IsShown(kAnalysis));
}

TEST_F(SensitivityWindows, ASecondBatchIntoTheFilePutsAwayWhatShowedTheFirst) {
    SetUpBothModels("mnuSensParam");
    Vary(kSourceArea, "CN", {"70", "90", "10"});
    DoSimulations(kStrip, {"output/cn.sen"});
    Analyse(folder.Path("output/cn.sen"));
    Window(kAnalysis).Click("Option2(0)");
    Plot("cmdPlot");
    prompts.ChooseFile(folder.Path("output/SenResult.out"));
    prompts.ExpectMessage("Done writing output to");
    Window(kAnalysis).Click("cmdOutputSenResults");

    // A batch into another file leaves the windows open, because the results they show still
    // stand. The next one replaces those results, so the analysis, its chart and its report must
    // all go.
    DoSimulations(kStrip, {"output/another.sen"});
    EXPECT_TRUE(IsShown(kAnalysis) && IsShown(kChart) && IsShown("frmGenViewer"));
    DoSimulations(kStrip, {"output/cn.sen"});
    EXPECT_FALSE(IsLoaded(kAnalysis) || IsLoaded(kChart) || IsLoaded("frmGenViewer"));
}

TEST_F(SensitivityWindows, TheFullGridTakesTheRowsOfBothWindows) {
    SetUpBothModels("mnuSensParam");
    Vary(kSourceArea, "CN", {"70", "90", "10"});
    Vary(kStrip, "SS", {"1", "2", "1"});
    Window(kSourceArea).Click("chkMultiSens");
    DoSimulations(kSourceArea, {"output/grid.msn"});
    const QByteArray grid = folder.Read("output/grid.msn");
    // Counted from the heading: the heading line, one further line, and a row for each pairing of
    // 3 curve numbers (70, 80, 90) with 2 values of SS, which makes 8.
    EXPECT_EQ(grid.mid(grid.indexOf(" retv")).count('\n'), 1 + 1 + 3 * 2);
}

TEST_F(SensitivityWindows, TheFilterStripAloneRunsTheRangeAsItWasCorrected) {
    SetUpFilterStrip("mnuLorvSensParam");
    EXPECT_FALSE(Window(kStrip).IsShown("cmdSetKZ"));
    EXPECT_EQ(Window(kStrip).Text("txtBaseVKS(0)"), " 4.32");

    // The messages come in the order of the boxes: .5 is above .46 and becomes .45, then -1 gives
    // way to .05. The batch therefore runs .35, .40 and .45.
    prompts.ExpectMessage("Maximum ThetaI must be <= .46, the Saturated Water Content");
    prompts.ExpectMessage("Increment must be greater than 0.0");
    Vary(kStrip, "ThetaI", {".35", ".5", "-1"});
    DoSimulations(kStrip, {"output/theta.sen"});
    EXPECT_THAT(folder.Read("output/theta.sen"), HasText("LORV ONLY"));

    Analyse(folder.Path("output/theta.sen"));
    Window(kAnalysis).Click("Option2(4)");
    EXPECT_EQ(Plot("cmdPlot").size(), 3U);
    EXPECT_EQ(Window(kChart).Text("lblBaseRange"), "Range = 0.35 to 0.45 in increments of 0.05");
    // Three steps are enough to chart the output but not its slopes.
    prompts.ExpectMessage("needs at least 4 successful simulations");
    Window(kAnalysis).Click("cmdPlotAbsSen");
}

TEST_F(SensitivityWindows, AnUncertaintyFileReadSinceLeavesTheStatisticsAlone) {
    Analyse(folder.Write("a.sen", SensitivityFile(kCropFactor, {{1, 10}, {2, 20}, {3, 60}})));
    // These outputs, 5 and 7, would average 6. The chart must still show (10 + 20 + 60) / 3 = 30
    // from the sensitivity file, although it opens after this one was read.
    prompts.ChooseFile(folder.Write("b.txt", UncertaintyFile({0, 0, 0, 0}, {{1, 5}, {2, 7}})));
    Menu("mnuUncAnalysis");

    Window(kAnalysis).Click("Option2(7)");
    Window(kAnalysis).Click("cmdPlot");
    EXPECT_EQ(Window(kChart).Text("lblMean"), "Sampled Mean = 30");
}

TEST_F(SensitivityWindows, NothingIsReportedOrCopiedOfAFileThatAnotherProgramHasRewritten) {
    Analyse(folder.Write("a.sen", SensitivityFile(kCropFactor, {{1, 10}, {2, 20}, {3, 60}})));
    Window(kAnalysis).Click("Option2(7)");
    Plot("cmdPlot");
    // The file changes while the analysis and the chart still show the first numbers.
    folder.Write("a.sen", SensitivityFile(kCropFactor, {{1, 90}, {2, 95}, {3, 97}}));

    // Each window that showed it goes before its button acts, and says so; no file dialog comes.
    prompts.ExpectMessage("a.sen has changed since this window showed it");
    Window(kChart).Click("cmdCopyPlot");
    EXPECT_FALSE(IsLoaded(kChart) || IsLoaded(kAnalysis) || IsLoaded("frmInfo"));

    Analyse(folder.Path("a.sen"));
    // The first contents return, but the window now shows the second ones, so this counts as a
    // change as well.
    folder.Write("a.sen", SensitivityFile(kCropFactor, {{1, 10}, {2, 20}, {3, 60}}));
    prompts.ExpectMessage("a.sen has changed since this window showed it");
    Window(kAnalysis).Click("cmdOutputSenResults");
    EXPECT_FALSE(IsLoaded(kAnalysis) || IsLoaded("frmGenViewer"));
}

}  // namespace
}  // namespace lorven::test
