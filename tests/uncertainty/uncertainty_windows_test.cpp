/*
 * Plays through the uncertainty analysis as a user does: ticking parameters, setting
 * distributions, running the batch, then opening its result file for plots and the report. Most
 * tests share one pattern, in which Vary opens a distribution dialog, the test fills and confirms
 * it, and DoSimulations starts the runs. Expected prompts are queued before the click that causes
 * them. The tests concentrate on state that mustn't outlive its cause, such as a distribution
 * whose box was unticked or a chart choice from an earlier file.
 */
#include <QTest>
#include <QTimer>

#include "support/analysis_fixture.h"
#include "support/result_files.h"

namespace lorven::test {
namespace {

constexpr const char* kSourceArea = "frmUncKzParam";
constexpr const char* kStrip = "frmUncVFSparams";
constexpr const char* kAnalysis = "frmUncAnalyze";
constexpr const char* kResults = "output/UncResults.txt";

class UncertaintyWindows : public AnalysisTest {
protected:
    // Ticks the parameter, picks its distribution and presses Set, in the order the window
    // demands. The dialog is left open, so nothing is stored until the test confirms it. The list
    // is named separately because its name doesn't follow from the parameter's: CN goes with
    // cmbDCN.
    void Vary(const QString& window, const QString& param, const QString& list,
              const QString& distribution) {
        Window(window).Click("chk" + param);
        Window(window).Choose(list, distribution);
        Window(window).Click("cmdSet" + param);
    }

    void Analyse(const QString& path) {
        prompts.ChooseFile(path);
        Menu("mnuUncAnalysis");
    }

    // Asks for the state of a control without moving the focus to it, so a disabled one can be
    // examined too.
    bool IsEnabled(const QString& name) { return Window(kAnalysis).Control(name).isEnabled(); }
};

TEST_F(UncertaintyWindows, DistributionsForBothModelsLeadToChartsAndTheReport) {
    SetUpBothModels("mnuUncertKzLorv");
    EXPECT_EQ(Window(kSourceArea).Text("txtBaseCN"), " 80");
    EXPECT_EQ(Window(kStrip).Text("txtVFSsamples"), " 10");

    Vary(kSourceArea, "CN", "cmbDCN", "Triangular");
    EXPECT_EQ(Window("frmSetTriangular").Text("txtPeak"), " 80");
    Window("frmSetTriangular").Type("txtMin", "70");
    Window("frmSetTriangular").Type("txtMax", "85");
    Window("frmSetTriangular").Click("cmdOK");
    Vary(kStrip, "VKS", "cmbVKS", "LogNormal");
    // A click selects the prompt, so the 1 takes its place.
    QWidget& deviation = Window("frmSetLogNormal").Control("txtStd");
    // Type() would select the old text itself and so hide whether the box does. Real mouse and key
    // events are sent instead.
    QTest::mouseClick(&deviation, Qt::LeftButton);
    QTest::keyClicks(&deviation, "1");
    Window("frmSetLogNormal").Click("cmdOK");
    // Once the dialog closes, the window that opened it has to be the current one again.
    EXPECT_EQ(bench.Desk().currentSubWindow(), bench.Desk().Find(kStrip));
    // The strip's window proposed 10 samples. The analysis further down reports 20, so the number
    // typed in the source area's window has to reach a batch started from the other one.
    Window(kSourceArea).Type("txtSamples", "20");
    Window(kStrip).Click("chkLogFile");
    DoSimulations(kStrip, {kResults});
    // A line holds the input's index, its distribution code and the parameters: for input 0 the
    // code 2, the peak 80, the minimum 70 and the maximum 85. Input 1 isn't varied and has just
    // -1.
    EXPECT_THAT(folder.Read(kResults), HasText("\r\n 0  2  80  70  85\r\n 1  -1"));
    // Input 4 is the first of the filter strip. Its 4.32 was taken over from the dialog, and the 1
    // after it is the deviation typed above.
    EXPECT_THAT(folder.Read(kResults), HasText("\r\n 4  1  4.32  1  0\r\n"));
    EXPECT_TRUE(folder.Has("LogFile.Log"));

    Analyse(folder.Path(kResults));
    const WindowDriver analysis = Window(kAnalysis);
    EXPECT_EQ(analysis.Text("lblNsims"), "Results Based on  20 Simulations");
    EXPECT_FALSE(IsLoaded("frmInfo"));
    EXPECT_FALSE(IsEnabled("Option1(1)"));
    // No option is selected yet, so the button must not open a chart.
    analysis.Click("cmdPlotFreq");
    EXPECT_FALSE(IsLoaded("frmPlotDist"));

    analysis.Click("Option1(0)");
    analysis.Click("cmdPlotFreq");
    EXPECT_EQ(Window("frmPlotDist").Caption(), "Frequency Distribution for: Curve Number");
    EXPECT_EQ(Window("frmPlotDist").Text("lblBaseValue"), "Base Value = 80");
    const std::vector<ChartPoint> counts = Points("frmPlotDist");
    ASSERT_EQ(counts.size(), 27U);
    // Points 1 and 25 are the middles of the outermost bins. They lie strictly between the limits
    // of the triangle because the bins cover the sampled values.
    EXPECT_GT(counts[1].X, 70);
    EXPECT_LT(counts[25].X, 85);

    analysis.Click("Option2(9)");
    analysis.Click("cmdPlotCdf");
    EXPECT_THAT(Window("frmPlotCDF").Text("lblDistParam"), HasText("SDR"));
    // Point 25 belongs to the last bin, where all simulations have been counted.
    EXPECT_EQ(Points("frmPlotCDF").at(25).Y, 1);

    prompts.ChooseFile(folder.Path("output/UncResult.out"));
    analysis.Click("cmdOutputDistributions");
    {
        // The limit holds until the end of this block. The report saved just before must survive
        // the failed attempt unchanged, and the save after the block has to work again.
        const FullDisk full;
        prompts.ChooseFile(folder.Path("output/UncResult.out"));
        prompts.ExpectMessage("UncResult.out");
        const QByteArray before = folder.Read("output/UncResult.out");
        analysis.Click("cmdOutputDistributions");
        EXPECT_EQ(folder.Read("output/UncResult.out"), before);
    }
    prompts.ChooseFile(folder.Path("output/UncResult.out"));
    analysis.Click("cmdOutputDistributions");
    QByteArray report = folder.Read("output/UncResult.out");
    EXPECT_TRUE(report.startsWith("Probability Distributions for 20 KZ-LORVEN simulations\r\n"));
    // The replacement alters report itself, so it comes after the check of the CR LF heading. The
    // viewer holds the same text with plain line feeds.
    EXPECT_EQ(Window("frmGenViewer").Text("txtOtpt"), report.replace("\r\n", "\n"));
}

TEST_F(UncertaintyWindows, TheFilterStripAloneVariesWhatIsTickedAndDone) {
    SetUpFilterStrip("mnuUncertlorv");
    EXPECT_FALSE(IsLoaded(kSourceArea));
    EXPECT_FALSE(Window(kStrip).IsShown("cmdSetKZParams"));

    // One dialog serves the row that asked last, and unticking takes a distribution back.
    Vary(kStrip, "VKS", "cmbVKS", "Uniform");
    Vary(kStrip, "SS", "cmbSS", "Uniform");
    // The dialog was opened for VKS and then for SS without being confirmed in between. What is
    // typed now goes to SS, and VKS stays without a distribution.
    Window("frmSetUniform").Type("txtMax", "4");
    Window("frmSetUniform").Click("cmdOK");
    Vary(kStrip, "Dp", "cmbDp", "Uniform");
    EXPECT_EQ(Window("frmSetUniform").Caption(), "Particle Diameter (dp in cm)");
    Window("frmSetUniform").Click("cmdOK");
    // Dp was confirmed, unlike VKS, and is withdrawn here by unticking.
    Window(kStrip).Click("chkDp");
    DoSimulations(kStrip, {kResults});

    Analyse(folder.Path(kResults));
    EXPECT_EQ(Window(kAnalysis).Text("lblNsims"), "Results Based on  10 Simulations");
    for (int input = 0; input < kParamCount; ++input) {
        // Of the three rows that were ticked, SS alone is both confirmed and still ticked, so its
        // option is the one that can be plotted.
        EXPECT_EQ(IsEnabled(IndexedName("Option1", input)), input == kStemSpacing) << input;
    }

    // With another base project nothing is varied any more, so no file is asked for.
    prompts.ChooseFile(folder.Path("sample-wq.prj"));
    ExpectProjectQuestion("sample-wq.prj");
    Window(kStrip).Click("cmdLoadPrj");
    EXPECT_EQ(Window(kStrip).Text("lblCurLorvenProj"), "sample-wq.prj");
    prompts.ExpectMessage("No parameter is ticked with a distribution set, so nothing was run");
    DoSimulations(kStrip, {});
}

TEST_F(UncertaintyWindows, AProjectThatFailsToLoadLeavesNoValueBehind) {
    SetUpFilterStrip("mnuUncertlorv");
    const WindowDriver strip = Window(kStrip);
    folder.Write("inputs/other.igr", "9 .012 15 .04 0\r\n");
    // The added lines name an .igr file that exists and an .iso file that doesn't. The load
    // therefore fails although one of the new inputs could be read.
    const QString other = folder.Write(
        "other.prj", folder.Read("sample.prj") + "igr=inputs\\other.igr\r\niso=gone.iso\r\n");
    prompts.ChooseFile(other);
    ExpectProjectQuestion("other.prj");
    prompts.ExpectMessage("gone.iso");
    strip.Click("cmdLoadPrj");

    Vary(kStrip, "SS", "cmbSS", "Uniform");
    // The dialog proposes its minimum from the base value. Both have to show the same number,
    // whatever the failed load had already read.
    EXPECT_EQ(Window("frmSetUniform").Text("txtMin"), strip.Text("txtBaseSS"));
    Window("frmSetUniform").Click("cmdOK");
    // The window is still set up for the first project while the other one is open, so the run is
    // refused and no result file is asked for.
    prompts.ExpectMessage("set up for sample.prj, but now other.prj is open");
    DoSimulations(kStrip, {});
}

TEST_F(UncertaintyWindows, ARefusedBaseProjectEndsAsACancelledPickDoes) {
    SetUpFilterStrip("mnuUncertlorv");
    Vary(kStrip, "SS", "cmbSS", "Uniform");
    Window("frmSetUniform").Click("cmdOK");
    // The first attempt is cancelled in the file dialog. The second picks a project of the same
    // name in another folder, which is refused with a message. After either, the old project and
    // the distribution for SS must still be there.
    prompts.CancelFile();
    Window(kStrip).Click("cmdLoadPrj");
    prompts.ChooseFile(folder.Write("other/sample.prj", folder.Read("sample.prj")));
    prompts.ExpectMessage("Their folder: " + folder.Path("other"));
    Window(kStrip).Click("cmdLoadPrj");

    EXPECT_EQ(Window(kStrip).Text("lblCurLorvenProj"), "sample.prj");
    // The run shows that the distribution survived, since without one the batch would report that
    // nothing was varied.
    DoSimulations(kStrip, {kResults});
    Analyse(folder.Path(kResults));
    EXPECT_EQ(Window(kAnalysis).Text("lblNsims"), "Results Based on  10 Simulations");
}

TEST_F(UncertaintyWindows, AnUntickedParameterIsNeverVaried) {
    SetUpBothModels("mnuUncertKzLorv");
    Vary(kStrip, "SS", "cmbSS", "Uniform");
    // The box is unticked while its dialog is still open. Confirming the dialog afterwards must
    // not bring the parameter back.
    Window(kStrip).Click("chkSS");
    Window("frmSetUniform").Click("cmdOK");

    Vary(kSourceArea, "CN", "cmbDCN", "Uniform");
    Window("frmSetUniform").Click("cmdOK");
    // Here the distribution is confirmed first and its window closed afterwards. Reopened from the
    // strip's window, the source area starts with the box unticked, and the stored distribution
    // must not be used either.
    bench.Desk().Unload(kSourceArea);
    ExpectProjectQuestion("sample.lis");
    Window(kStrip).Click("cmdSetKZParams");
    ASSERT_FALSE(Window(kSourceArea).IsChecked("chkCN"));
    prompts.ExpectMessage("No parameter is ticked with a distribution set, so nothing was run");
    DoSimulations(kStrip, {});
}

TEST_F(UncertaintyWindows, ADistributionThatCannotBeSampledIsNotStored) {
    SetUpFilterStrip("mnuUncertlorv");
    const WindowDriver strip = Window(kStrip);
    prompts.ExpectMessage("Check the Green Apmt Box to include in the Uncertainty Analysis");
    // The first press comes with the box unticked and the second with no distribution chosen. Each
    // has its own message, and neither opens a dialog.
    strip.Click("cmdSetVKS");
    strip.Click("chkVKS");
    prompts.ExpectMessage("Select a distribution for the Green Ampt K");
    strip.Click("cmdSetVKS");

    // Each case names a distribution, its dialog, what is typed and part of the message expected.
    // A box that isn't listed keeps what the dialog put there: a prompt, which is not a number
    // even with digits typed into it, or a proposed value, such as the peak that has to lie
    // outside 1 to 4. The last case exceeds the range of a double, which ends near 1.8e308.
    const struct {
        QString Distribution;
        QString Dialog;
        QMap<QString, QString> Typed;
        QString Message;
    } cases[] = {
        {"Normal", "frmsetNormal", {}, "Enter the standard deviation and try again"},
        {"Normal", "frmsetNormal", {{"txtStd", "Enter Std1.5"}}, "Enter the standard deviation"},
        {"Triangular", "frmSetTriangular", {{"txtMin", "Enter 1Min"}}, "Enter the Minimum"},
        {"Normal", "frmsetNormal", {{"txtStd", "-1"}}, "must not be negative"},
        {"LogNormal", "frmSetLogNormal", {{"txtMean", "0"}, {"txtStd", "1"}}, "greater than 0"},
        {"Triangular", "frmSetTriangular", {{"txtMin", "1"}}, "Enter the Maximum and try again"},
        {"Triangular", "frmSetTriangular", {{"txtMin", "1"}, {"txtMax", "4"}}, "The Peak must lie"},
        {"Uniform", "frmSetUniform", {{"txtMax", "1e999"}}, "too large"},
    };
    for (const auto& [distribution, dialog, typed, message] : cases) {
        strip.Choose("cmbVKS", distribution);
        strip.Click("cmdSetVKS");
        // A QMap gives its keys in sorted order, so txtMax is filled before txtMin. The order
        // makes no difference, because nothing is checked until OK.
        for (const QString& box : typed.keys()) {
            Window(dialog).Type(box, typed[box]);
        }
        prompts.ExpectMessage(message);
        Window(dialog).Click("cmdOK");
        // A refused OK has to leave the dialog open. If it closed, looking it up here would throw
        // and end the test.
        Window(dialog).Click("cmdCancel");
    }
    prompts.ExpectMessage("No parameter is ticked with a distribution set, so nothing was run");
    // The box is still ticked, so the message shows that none of the refused distributions was
    // stored.
    DoSimulations(kStrip, {});
}

TEST_F(UncertaintyWindows, AWindowOfTheResultsThatABatchBeginsAnewGoesWhenItsRunsStart) {
    SetUpFilterStrip("mnuUncertlorv");
    Vary(kStrip, "SS", "cmbSS", "Uniform");
    Window("frmSetUniform").Click("cmdOK");
    DoSimulations(kStrip, {kResults});
    Analyse(folder.Path(kResults));
    ASSERT_TRUE(IsLoaded(kAnalysis));

    // Seen while the first model of the next batch runs.
    std::optional<bool> shownDuringRuns;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (IsLoaded("frmUNCrun") && !shownDuringRuns) {
            shownDuringRuns = IsLoaded(kAnalysis);
        }
    });
    // An interval of 0 fires whenever the event loop has nothing else to do, so the look comes
    // early in the runs.
    look.start(0);
    DoSimulations(kStrip, {kResults});
    ASSERT_TRUE(shownDuringRuns.has_value());
    EXPECT_FALSE(*shownDuringRuns);
}

TEST_F(UncertaintyWindows, NothingIsPlottedFromAnEarlierFile) {
    const std::vector<ChartPoint> runs = {{1, 10}, {2, 20}, {3, 40}};
    // Eight codes of 0 mean that every input is varied, so the first option can be chosen.
    Analyse(folder.Write("both.txt", UncertaintyFile(std::vector(kParamCount, 0), runs)));
    Window(kAnalysis).Click("Option1(0)");

    prompts.ExpectMessage("WARNING: This Uncertainty results dataset");
    // This file varies the last four inputs only, so the option chosen before no longer applies.
    // Its extra row has return code 2, a failed run, and that brings the warning.
    Analyse(folder.Write("strip.txt", UncertaintyFile({0, 0, 0, 0}, runs) + ResultRow(4, 0, 2)));
    Window(kAnalysis).Click("cmdPlotCdf");
    // The choice made for the first file must not carry over to this one.
    EXPECT_FALSE(IsLoaded("frmPlotCDF"));

    prompts.ExpectMessage("error Filename is:" + folder.Path("gone.txt"));
    Analyse(folder.Path("gone.txt"));
    // After a file that can't be opened the window stays, but with nothing to plot or report its
    // buttons are disabled.
    for (const char* button : {"cmdPlotFreq", "cmdPlotCdf", "cmdOutputDistributions"}) {
        EXPECT_FALSE(IsEnabled(button)) << button;
    }

    prompts.ExpectMessage("MSG002");
    Analyse(folder.Write("empty.txt", ""));
    // A file that opens but holds no simulation closes the window altogether, and no progress
    // window may be left behind.
    EXPECT_FALSE(IsLoaded(kAnalysis));
    EXPECT_FALSE(IsLoaded("frmInfo"));
}

}  // namespace
}  // namespace lorven::test
