/*
 * Follows plots through the windows that draw, edit, print and drop them. A plot comes either from
 * an editor's values or from a file picked through the menu, and that source decides which later
 * write puts it away. Tests change a file on disk and then call LookAtShownFiles, which makes the
 * program notice the change. Edit dialogs and print previews depend on their chart and go when it
 * goes.
 */
#include <QApplication>

#include "charts/windows/plot_routines.h"
#include "platform/os/files.h"
#include "project/text_file.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

using namespace PlotRoutines;

// Opens projects and plots for the tests and reads the chart data back from the windows.
class PlotWindows : public WindowTest {
protected:
    // The reference leads into the window's own chart, so a test that compares before and after
    // has to take a copy first.
    const ChartData& Chart(const QString& window) {
        return bench.Desk().Find<PlotWindow>(window)->Chart().Data();
    }
    const std::vector<ChartPoint>& Points(const QString& window) {
        return Chart(window).Series.at(0).Points;
    }

    // Both series hold the single point of 1 at 60 s, so a plot of the untouched project shows its
    // peak at minute 1 and 1e6. Calling this again writes the files back to that state.
    void OpenProject() {
        folder.Write("inputs/a.irn", CrLf({"1 1", "60 1"}));
        folder.Write("inputs/a.iro", CrLf({"4 34", "1 1", "60 1"}));
        folder.Write("inputs/a.ikw", ReadFile(SourceFile("examples/inputs/sample.ikw")));
        folder.Write("a.prj",
                     CrLf({"ikw=inputs\\a.ikw", "irn=inputs\\a.irn", "iro=inputs\\a.iro"}));
        OpenPrj("a.prj");
    }

    // The summary holds the sediment input alone, so the warning about the other two sediment
    // values comes up each time. The file and the message are queued first because the menu asks
    // for them while it runs.
    void PlotBalance(const QByteArray& sedimentIn, const QString& name = "a.osp") {
        prompts.ChooseFile(
            folder.Write("output/" + name, sedimentIn + " kg = Mass Sediment Input"));
        prompts.ExpectMessage("Sediment Out, Sediment Retained");
        Menu("mnuPlotHydro");
    }

    // These are the segments whose limits plot_data_test.cpp works out: X ends at 5.25 and Y
    // starts at -0.168.
    WindowDriver EditProfile() {
        PlotSegmentProfile(bench.Desk(), {},
                           [] {
                               return std::vector<Segment>{{2, 0.4, 0.05}, {5, 0.4, 0.02}};
                           },
                           {});
        Window("frmpltseg").Click("cmdEditPlot");
        return Window("frmEditGraph");
    }
};

TEST_F(PlotWindows, TheRainfallEditorPlotsItsTextAndTheRunoffEditorItsSavedTable) {
    OpenProject();
    Window("frmEditPrj").Click("cmdEditIRN");
    Window("frmEditIrn").Type("txtHyet", "120, 2");
    Window("frmEditIrn").Click("cmdPlot");
    // Index 1 is the top of the first spike: 120 s are 2 minutes, and a rate of 2 becomes 2e6.
    EXPECT_EQ(Points("frmplthyet").at(1), (ChartPoint{2, 2e6}));
    // Plotting also takes the typed text over into the model.
    EXPECT_EQ(bench.Model.Rainfall.Points, (Series{{120, 2}}));

    Window("frmEditIrn").Type("txtHyet", "");
    prompts.ExpectMessage("There is no data to plot: Select a Hyetograph Input File");
    Window("frmEditIrn").Click("cmdPlot");

    Window("frmEditPrj").Click("cmdEditIRO");
    Window("frmEditiro").Type("txtRo", "120, 2");
    Window("frmEditiro").Click("cmdPlot");
    // The typed 120, 2 does not appear. The plot still shows the saved point, 60 s and 1.
    EXPECT_EQ(Points("frmplthyd"), (std::vector<ChartPoint>{{1, 1e6}}));
}

TEST_F(PlotWindows, TheSegmentEditorPlotsItsText) {
    OpenProject();
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Click("cmdEditSegProp");
    Window("frmEditSegProp").Type("txtSegProp", "4, .4, .25");
    Window("frmEditSegProp").Click("cmdViewSeg");
    // The profile starts at the origin and falls 4 * .25 = 1.
    EXPECT_EQ(Points("frmpltseg"), (std::vector<ChartPoint>{{0, 0}, {4, -1}}));
}

TEST_F(PlotWindows, APlotOfAnEditorGoesWhenTheEditorsFileIsWritten) {
    const struct {
        const char* Button;
        const char* Editor;
        const char* Plot;
        const char* Written;
        QByteArray Bytes;
    } cases[] = {
        {"cmdEditIRN", "frmEditIrn", "frmplthyet", "inputs/a.irn", CrLf({"1 2", "60 2"})},
        {"cmdEditIRO", "frmEditiro", "frmplthyd", "inputs/a.iro", CrLf({"4 34", "1 2", "60 2"})},
    };
    // Opening the project anew restores the files and editors that the case before has changed.
    for (const auto& c : cases) {
        OpenProject();
        Window("frmEditPrj").Click(c.Button);
        Window(c.Editor).Click("cmdPlot");
        EXPECT_EQ(Window(c.Plot).Caption(),
                  QString(c.Plot) == "frmplthyd" ? "Hydrograph" : "Hyetograph");
        // A model writes the file, and the plot may no longer show the old peak.
        folder.Write(c.Written, c.Bytes);
        // The write alone changes no window. This look compares the shown files with the disk and
        // puts away the editor together with its plot.
        bench.Desk().LookAtShownFiles();
        EXPECT_FALSE(IsShown(c.Editor)) << c.Editor;
        EXPECT_FALSE(IsLoaded(c.Plot)) << c.Plot;
    }

    OpenProject();
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Click("cmdEditSegProp");
    Window("frmEditSegProp").Click("cmdViewSeg");
    // An added line end changes no value, yet the changed file is enough to put the profile away.
    folder.Write("inputs/a.ikw", folder.Read("inputs/a.ikw") + "\r\n");
    bench.Desk().LookAtShownFiles();
    EXPECT_FALSE(IsLoaded("frmpltseg"));
}

TEST_F(PlotWindows, APlotOfAnEditorStaysThroughTheEditorsOwnSaveAndShowsWhatItSaved) {
    // A value is typed, so that the save writes other bytes than the file held. Typed before the
    // chart is drawn, the chart shows what is saved; typed after it, or where the chart shows the
    // saved table only, the chart is drawn anew, and its print preview of the old picture goes.
    const struct {
        // Edit is the project window's button for the Editor, where Value is typed into Box.
        // Opens, if set, leads on to the segment table. Drawer and Draw make the Plot, Retyped is
        // typed after that, and Saver and Save write File. The drawer and the saver differ where
        // the segment table draws but its parent editor or the project window saves.
        const char *Edit, *Editor, *Box, *Value, *Opens, *Drawer, *Draw, *Plot, *Retyped, *Saver,
            *Save, *File;
        // True where the save must change the points shown. The width of 4 changes the file but no
        // segment, so those profiles stay as drawn unless the table is retyped.
        bool Redrawn;
    } cases[] = {
        {"cmdEditIRN", "frmEditIrn", "txtHyet", "1, 3\n60, 3", nullptr, "frmEditIrn", "cmdPlot",
         "frmplthyet", nullptr, "frmEditIrn", "cmdSaveirn", "inputs/a.irn", false},
        {"cmdEditIRN", "frmEditIrn", "txtHyet", "1, 3\n60, 3", nullptr, "frmEditIrn", "cmdPlot",
         "frmplthyet", "1, 3\n60, 5", "frmEditIrn", "cmdSaveirn", "inputs/a.irn", true},
        // The hydrograph shows the table as last read or saved, not what is typed.
        {"cmdEditIRO", "frmEditiro", "txtRo", "1, 3\n60, 3", nullptr, "frmEditiro", "cmdPlot",
         "frmplthyd", nullptr, "frmEditiro", "cmdSaveiro", "inputs/a.iro", true},
        {"cmdEditKW", "frmEditikw", "txtfwidth", "4", "cmdEditSegProp", "frmEditSegProp",
         "cmdViewSeg", "frmpltseg", nullptr, "frmEditikw", "cmdSaveikw", "inputs/a.ikw", false},
        {"cmdEditKW", "frmEditikw", "txtfwidth", "4", "cmdEditSegProp", "frmEditSegProp",
         "cmdViewSeg", "frmpltseg", "4, .4, .25", "frmEditikw", "cmdSaveikw", "inputs/a.ikw", true},
        // The project's Save saves the open overland-flow editor.
        {"cmdEditKW", "frmEditikw", "txtfwidth", "4", "cmdEditSegProp", "frmEditSegProp",
         "cmdViewSeg", "frmpltseg", nullptr, "frmEditPrj", "cmdSavePRJ", "inputs/a.ikw", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.Plot, c.Save, c.Retyped).toStdString());
        OpenProject();
        Window("frmEditPrj").Click(c.Edit);
        Window(c.Editor).Type(c.Box, c.Value);
        if (c.Opens) {
            Window(c.Editor).Click(c.Opens);
        }
        Window(c.Drawer).Click(c.Draw);
        Window(c.Plot).Click("cmdPrintPlot");
        if (c.Retyped) {
            // Retyped text goes to the box that feeds the chart, which is the segment table's
            // where one was opened.
            Window(c.Drawer).Type(c.Opens ? "txtSegProp" : c.Box, c.Retyped);
        }
        // A copy, since the save may redraw the chart behind the reference.
        const std::vector<ChartPoint> drawn = Points(c.Plot);
        const QByteArray before = folder.Read(c.File);
        Window(c.Saver).Click(c.Save);
        // If the save wrote the same bytes, there would be no change for the plot to survive, and
        // the checks below would prove nothing.
        ASSERT_NE(folder.Read(c.File), before);
        ASSERT_TRUE(IsShown(c.Plot));
        const std::vector<ChartPoint> saved = Points(c.Plot);
        EXPECT_EQ(saved != drawn, c.Redrawn);
        // A preview holds a picture of the chart, so it may stay only while the chart still looks
        // the same.
        EXPECT_EQ(IsShown("frmPrintPrev"), !c.Redrawn);
        // What is shown is what a new chart of the saved series would show. (The segment table
        // may hold fewer segments than the saved file, which reaches the strip's end.)
        if (!c.Opens) {
            Window(c.Drawer).Click(c.Draw);
            EXPECT_EQ(Points(c.Plot), saved);
        }

        // Someone else's write still puts the chart away.
        folder.Write(c.File, folder.Read(c.File) + "\r\n");
        // The editor's own save has not made the plot blind to later changes of the file. The
        // preview goes along with it.
        bench.Desk().LookAtShownFiles();
        EXPECT_FALSE(IsLoaded(c.Plot));
        EXPECT_FALSE(IsLoaded("frmPrintPrev"));
    }
}

TEST_F(PlotWindows, EditPlotStaysWithWhatWasTypedWhenTheEditorSavesOtherValues) {
    OpenProject();
    Window("frmEditPrj").Click("cmdEditIRN");
    Window("frmEditIrn").Type("txtHyet", "1, 3\n60, 3");
    Window("frmEditIrn").Click("cmdPlot");
    Window("frmplthyet").Click("cmdEditPlot");
    // The title is typed but not previewed, so the dialog holds text that the chart doesn't show
    // yet when the save redraws the series.
    Window("frmEditGraph").Type("txtTitle", "Storm");
    Window("frmEditIrn").Type("txtHyet", "1, 3\n60, 5");
    Window("frmEditIrn").Click("cmdSaveirn");
    const std::vector<ChartPoint> saved = Points("frmplthyet");
    // Checked before the dialog is used, since the redraw must not have closed it.
    ASSERT_TRUE(IsShown("frmEditGraph"));
    EXPECT_EQ(Window("frmEditGraph").Text("txtTitle"), "Storm");
    // Cancel brings back the titles and scales on what was saved, not the old series.
    Window("frmEditGraph").Click("cmdCancel");
    EXPECT_EQ(Points("frmplthyet"), saved);
}

TEST_F(PlotWindows, APlotOfTheFileGoesWhenAnEditorSavesOverIt) {
    // Drawn from what the file held, not from the editor's values.
    OpenProject();
    prompts.ChooseFile(folder.Path("inputs/a.irn"));
    // Opened through the menu, the plot belongs to the file and not to the editor, although the
    // editor's window would use the same plot window.
    Menu("mnupltKZhyet");
    ASSERT_TRUE(IsShown("frmplthyet"));
    Window("frmEditPrj").Click("cmdEditIRN");
    Window("frmEditIrn").Type("txtHyet", "1, 3");
    Window("frmEditIrn").Click("cmdSaveirn");
    // For a plot of the file, the editor's save is a change like any other, so it doesn't stay as
    // an editor's own plot would.
    EXPECT_FALSE(IsLoaded("frmplthyet"));
}

TEST_F(PlotWindows, APreviewGoesWithItsChartBeforeItPrintsWhatAChangedFileShowed) {
    OpenProject();
    Window("frmEditPrj").Click("cmdEditIRN");
    Window("frmEditIrn").Click("cmdPlot");
    Window("frmplthyet").Click("cmdPrintPlot");
    ASSERT_TRUE(IsShown("frmPrintPrev"));
    // LookAtShownFiles is left out on purpose here: the click on Print has to notice the change by
    // itself, before anything reaches the printer.
    folder.Write("inputs/a.irn", CrLf({"1 2", "60 2"}));
    // Nothing is printed, and no file is asked for.
    prompts.ExpectMessage("inputs/a.irn has changed since this window showed it");
    Window("frmPrintPrev").Click("cmdPrint");
    EXPECT_FALSE(IsLoaded("frmPrintPrev"));
    EXPECT_FALSE(IsLoaded("frmplthyet"));
}

TEST_F(PlotWindows, AFilesPlotRedrawnFromTheEditorNamesAndFollowsTheEditorsFile) {
    OpenProject();
    prompts.ChooseFile(folder.Write("inputs/b.iro", CrLf({"4 34", "2 1", "60 1", "120 3"})));
    Menu("mnupltKZhyd");
    // The caption names the file while the plot shows one. It loses the name once the editor draws
    // into the same window.
    EXPECT_EQ(Window("frmplthyd").Caption(), "Runoff Hydrograph: inputs/b.iro");

    Window("frmEditPrj").Click("cmdEditIRO");
    Window("frmEditiro").Click("cmdPlot");
    EXPECT_EQ(Window("frmplthyd").Caption(), "Hydrograph");
    EXPECT_EQ(Points("frmplthyd"), (std::vector<ChartPoint>{{1, 1e6}}));
    // The plot has changed its source, so a write to b.iro leaves it alone, while the write to
    // a.iro below puts it away.
    folder.Write("inputs/b.iro", CrLf({"4 34", "1 5", "60 5"}));
    bench.Desk().LookAtShownFiles();
    EXPECT_TRUE(IsShown("frmplthyd"));
    folder.Write("inputs/a.iro", CrLf({"4 34", "1 5", "60 5"}));
    bench.Desk().LookAtShownFiles();
    EXPECT_FALSE(IsLoaded("frmplthyd"));
}

TEST_F(PlotWindows, APlotOfAFileWarnsOnlyOfThePointsThatItDraws) {
    // The first header line is empty, but both announced points are there. No message is queued,
    // because what the header lacks doesn't show in the plot.
    prompts.ChooseFile(folder.Write("inputs/a.iro", CrLf({"", "2 1", "60 1", "120 2"})));
    Menu("mnupltKZhyd");
    EXPECT_EQ(Points("frmplthyd"), (std::vector<ChartPoint>{{1, 1e6}, {2, 2e6}}));

    // Three points are announced and two follow, so one is missing.
    prompts.ChooseFile(folder.Write("inputs/a.irn", CrLf({"3", "0 1", "60 1"})));
    // Of a header value that it lacks, the warning would speak before the points.
    prompts.ExpectMessage(
        "couldn't be read whole. It announces 3 points, but 1 of them are missing.");
    Menu("mnupltKZhyet");
}

TEST_F(PlotWindows, FilesAreReadAsTheEditorsReadThemAndLeaveTheProjectAlone) {
    // A copy of the whole model, compared at the end to show that plotting from a file changes
    // nothing in the project.
    const ProjectModel before = bench.Model;
    prompts.ChooseFile(folder.Write("inputs/a.irn", CrLf({"2 1", "0 0", "600 0,5"})));
    Menu("mnupltKZhyet");
    EXPECT_EQ(prompts.LastRequest().Folder, folder.Path("inputs"));
    EXPECT_EQ(Window("frmplthyet").Caption(), "Rainfall Hyetograph: inputs/a.irn");
    // Each of the two values gives three points, so index 4 is the top of the second spike: 600 s
    // are 10 minutes, and 0,5 is read as 0.5 and becomes 5e5.
    EXPECT_EQ(Points("frmplthyet").at(4), (ChartPoint{10, 5e5}));

    prompts.ChooseFile(folder.Write("inputs/a.iro", CrLf({"4 34", "3 1", "60 1", "120 2"})));
    // The header announces three points. The two that are there are still drawn after the warning.
    prompts.ExpectMessage("1 of them are missing");
    Menu("mnupltKZhyd");
    EXPECT_EQ(Window("frmplthyd").Caption(), "Runoff Hydrograph: inputs/a.iro");
    EXPECT_EQ(Points("frmplthyd"), (std::vector<ChartPoint>{{1, 1e6}, {2, 2e6}}));
    EXPECT_EQ(bench.Model, before);
}

TEST_F(PlotWindows, NothingIsDrawnFromAFileThatIsTooLongOrEmpty) {
    // Blanks fill the file up to exactly the limit, which is still accepted below. One more byte
    // is refused.
    const QByteArray longest = CrLf({"1 1", "0 1"}).leftJustified(kMaxPickedFileBytes);
    prompts.ChooseFile(folder.Write("inputs/a.irn", longest + ' '));
    Menu("mnupltKZhyet");
    // The header announces no points, so the file can be read but leaves nothing to draw.
    prompts.ChooseFile(folder.Write("inputs/a.irn", CrLf({"0 0"})));
    prompts.ExpectMessage("There is no data to plot");
    Menu("mnupltKZhyet");
    EXPECT_FALSE(IsLoaded("frmplthyet"));

    prompts.ChooseFile(folder.Write("inputs/a.irn", longest));
    Menu("mnupltKZhyet");
    EXPECT_TRUE(IsShown("frmplthyet"));
}

TEST_F(PlotWindows, TheChartFollowsAMaximisedWindowAndClosingRestoresTheOwner) {
    OpenProject();
    ChildWindow* owner = bench.Desk().Find("frmEditPrj");
    owner->showMaximized();
    PlotBalance("10");
    auto* window = bench.Desk().Find<PlotWindow>("frmPlotSed");
    const QSize normalSize = window->size();

    window->showMaximized();
    // The chart takes its new size while events are handled, so the sizes can be compared only
    // after this.
    QApplication::processEvents();
    // Maximised, the chart takes 80% of the window in both directions. In a normal window it goes
    // back to its fixed size in twips.
    EXPECT_EQ(window->Chart().size(), window->size() * 0.8);
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window->Chart().size(), TwipsSize(6495, 3615));
    EXPECT_EQ(window->size(), normalSize);

    // Maximised once more, so that closing the plot has a state to undo.
    owner->showMaximized();
    window->close();
    EXPECT_FALSE(owner->isMaximized());
}

TEST_F(PlotWindows, ChartsThatTheProgramPutsAwayLeaveTheirOwnerAsItWas) {
    OpenProject();
    ChildWindow* owner = bench.Desk().Find("frmEditPrj");
    PlotBalance("10");
    owner->showMaximized();
    // A run writes the summary again.
    folder.Write("output/a.osp", "20 kg = Mass Sediment Input");
    // The sediment and the water chart come from the same summary, so both go. Unlike closing a
    // plot by hand, this must not touch the owner's size.
    bench.Desk().LookAtShownFiles();
    EXPECT_FALSE(IsLoaded("frmPlotSed") || IsLoaded("frmPlotHydro"));
    EXPECT_TRUE(owner->isMaximized());
    EXPECT_TRUE(owner->isVisible());
}

TEST_F(PlotWindows, PreviewChangesTheChartAndCancelBringsItBack) {
    const WindowDriver editor = EditProfile();
    // A copy of the chart before the preview, for the comparison after Cancel.
    ChartData expected = Chart("frmpltseg");
    EXPECT_EQ(editor.Text("txtXmax"), "5.25");
    EXPECT_EQ(editor.Text("txtYmin"), "-0.168");

    editor.Type("txtTitle", "Profile");
    // The increment need not divide the axis evenly: 4 is accepted on a length of 5.25.
    editor.Type("txtXinc", "4");
    editor.Type("txtYmin", "-.1");
    editor.Click("cmdPreview");
    EXPECT_EQ(Chart("frmpltseg").Title, "Profile");
    EXPECT_EQ(Chart("frmpltseg").XAxis.Scale, FixedScale(0, 5.25, 4, 1));
    EXPECT_EQ(Chart("frmpltseg").YAxis.Scale, FixedScale(-0.1, 0, 5, 1));

    editor.Click("cmdCancel");
    // Cancel restores the titles and scales, but the point where the axes cross stays at the
    // previewed minimum of -0.1.
    expected.Intersection.Point = -0.1;
    EXPECT_EQ(Chart("frmpltseg"), expected);
    EXPECT_FALSE(IsLoaded("frmEditGraph"));
}

TEST_F(PlotWindows, AScaleThatCannotBeDrawnChangesNothing) {
    // The Y axis of this profile ends at 0, so a minimum of 0 is already too high. Each case
    // spoils one box only, and the message must name the fault of that box.
    const struct {
        const char* Box;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"txtXmin", "1x", "X Minimum must be a number"},
        {"txtYmax", "", "Y Maximum must be a number"},
        {"txtYmin", "0", "Y Minimum must be below"},
        {"txtXmax", "1e300", "too far"},
        {"txtXinc", "0", "X Increment"},
        {"txtYinc", "2.5", "Y Increment"},
        {"txtYinc", "1e12", "Y Increment"},
    };
    for (const auto& c : cases) {
        const WindowDriver editor = EditProfile();
        const ChartData before = Chart("frmpltseg");
        // A valid change beside the bad one shows that Done applies either everything or nothing.
        editor.Type("txtTitle", "Changed");
        editor.Type(c.Box, c.Text);
        prompts.ExpectMessage(c.Message);
        editor.Click("cmdDone");
        EXPECT_EQ(Chart("frmpltseg"), before) << c.Text;
        EXPECT_TRUE(IsShown("frmEditGraph"));
    }
}

TEST_F(PlotWindows, ADialogLastsOnlyAsLongAsItsChart) {
    // Two dialogs are open at once, one for the profile and one for the sediment chart, to show
    // that each follows its own chart.
    EditProfile();
    PlotBalance("10");
    Window("frmPlotSed").Click("cmdEditPlot");
    // Drawing the sediment chart anew closes its dialog, while the profile's dialog stays until
    // the profile is unloaded.
    PlotBalance("20");
    EXPECT_FALSE(IsLoaded("frmEditChart"));

    EXPECT_TRUE(IsLoaded("frmEditGraph"));
    bench.Desk().Unload("frmpltseg");
    EXPECT_FALSE(IsLoaded("frmEditGraph"));
}

TEST_F(PlotWindows, ABarChartScalesItselfUntilItIsEdited) {
    PlotBalance("10");
    // The second plot shows that the scale isn't held from the first: 48 needs an axis up to 50,
    // which 10 did not.
    PlotBalance("48");
    EXPECT_EQ(Window("frmPlotHydro").Caption(), "Summary File: a.osp");
    Window("frmPlotSed").Click("cmdEditPlot");
    EXPECT_EQ(Window("frmEditChart").Text("txtYmax"), "50");

    // Done fixes the scales even though nothing was typed, so the value 3 is later drawn on the
    // axis up to 50.
    Window("frmEditChart").Click("cmdDone");
    // Another summary: a change of the one shown would put the edited charts away.
    PlotBalance("3", "b.osp");
    EXPECT_EQ(Chart("frmPlotSed").Bars.at(0).Value, 3);
    EXPECT_EQ(Chart("frmPlotSed").YAxis.Scale.Maximum, 50);
}

}  // namespace
}  // namespace lorven::test
