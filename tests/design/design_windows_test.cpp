/*
 * Plays a user who sets up a design on two base projects, runs it, and views the results as text
 * and charts. Control goes from the setup window to the run, then to the viewer and from there to
 * the charts, which draw the file that the viewer shows. Many tests change a project or a results
 * file between two of these steps, in an editor or on disk, and check what is run, saved or
 * charted. Expected prompts are queued before the click that raises them, in the order in which
 * they appear.
 */
#include <QDirIterator>

#include "platform/ui/chart_control.h"
#include "support/result_files.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

constexpr const char* kSetup = "frmDesVFS";
constexpr const char* kViewer = "frmGenViewer";
constexpr const char* kCharts = "frmpltDesign2";
constexpr const char* kResults = "output/DesignRes.csv";

class DesignWindows : public WindowTest {
protected:
    // Puts the sample projects and their input files into the test folder.
    DesignWindows() { folder.AddSample(); }

    /// Sets up the storms 30 and 60 mm on lengths of 5, 10 and 15 m.
    WindowDriver SetUpDesign(const QString& project) {
        // The KZ project is asked for first, then the Lorven project, so the answers are queued in
        // that order.
        prompts.ExpectMessage("Please Open a Current KZ Project File");
        prompts.ChooseFile(folder.Path("sample.lis"));
        prompts.ExpectMessage("Please Open a Current Lorven Project File");
        prompts.ChooseFile(folder.Path(project));
        Menu("mnuSetVFSDesign");

        const WindowDriver setup = Window(kSetup);
        // Chooses storms by return period; the two amounts below make the series T 1 and T 2. With
        // three lengths that gives six runs, which start only when the caller clicks cmdDone.
        setup.Click("OptDesStorm");
        setup.Type("txt2yr", "30");
        setup.Type("txt25yr", "60");
        setup.Click("chkVFSLen");
        setup.Type("txtLowerVFSLen", "5");
        setup.Type("txtUpperVFSLen", "15");
        setup.Type("txtIncVFSLen", "5");
        return setup;
    }

    void ViewResults(const QString& name) {
        prompts.ChooseFile(folder.Path(name));
        Menu("mnuDesignResults");
    }

    /// One run at 5 m in a storm of 30 mm, whose runoff delivery ratio is `ratio`.
    static QByteArray ShortResults(const char* ratio) {
        return "Input Design Parameters:\n\n5, 5, 5\n2, 2, 0\nStrmDuration:, 6, Amounts:, "
               "30\n\n\n\n"
               "0, 30, 0, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, .1, " +
               QByteArray(ratio) + "\n";
    }

    const ChartData& Chart() const {
        // The data belongs to the chart window, so tests fetch it anew after a click that changes
        // the chart.
        return Window(kCharts).Control<ChartControl>("chthyd").Data();
    }

    /// Less gets through a longer strip, and more in a heavier storm.
    void ExpectPlausibleChart(const QString& yTitle) const {
        const ChartData& chart = Chart();
        EXPECT_EQ(chart.YAxis.Title, yTitle);
        // Asserts rather than expects, because the indexing below would go out of range. A failed
        // assertion leaves only this helper, and the test goes on.
        ASSERT_EQ(chart.Series.size(), 2U);
        for (const ChartSeries& storm : chart.Series) {
            ASSERT_EQ(storm.Points.size(), 3U);
            // Points[0] is the run at 5 m and Points[2] the one at 15 m.
            EXPECT_GT(storm.Points[0].Y, storm.Points[2].Y);
        }
        EXPECT_LT(chart.Series[0].Points[0].Y, chart.Series[1].Points[0].Y);
    }

    QMap<QString, QByteArray> SampleFiles() const {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(folder.Path(), {"sample*"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            // The iterator gives full paths, but Read takes them relative to the folder.
            files[path] = folder.Read(QDir(folder.Path()).relativeFilePath(path));
        }
        return files;
    }
};

TEST_F(DesignWindows, StormsAndLengthsLeadToTheChartsOfTheirRatios) {
    // Taken before the projects are opened, so that a write by opening them shows up as well as
    // one by the run.
    const auto filesBefore = SampleFiles();
    const WindowDriver setup = SetUpDesign("sample.prj");
    EXPECT_EQ(setup.Text("lblVFSfile"), "sample.prj");
    // Setting up loads both project editors but doesn't show them.
    EXPECT_FALSE(IsShown("frmEditPrj") || IsShown("frmEditKZPrj"));
    // The runs use other lengths and storms than the base project, and none of these may stay
    // behind in the open model.
    const ProjectModel modelBefore = bench.Model;
    setup.Click("cmdDone");
    EXPECT_TRUE(bench.Model == modelBefore);
    EXPECT_TRUE(SampleFiles() == filesBefore);

    prompts.ChooseFile(folder.Path(kResults));
    setup.Click("cmdOutDesResults");
    EXPECT_THAT(Window(kViewer).Text("txtOtpt"), HasText("base vfs= sample.prj"));
    // The viewer opens alone; the charts wait for their button.
    EXPECT_FALSE(IsShown(kCharts) || IsShown("frmDesAnalysis"));
    Window(kViewer).Click("cmdViewGraphs");
    ExpectPlausibleChart("Runoff Delivery Ratio (%)");
    Window(kCharts).Click("cmdGraphSDR");
    ExpectPlausibleChart("Sediment Delivery Ratio (%)");
    // sample.prj gives no pollutant ratios, so there is nothing to plot.
    EXPECT_FALSE(Window(kCharts).Control("cmdGraphPDR").isEnabled());

    // The next run opens both projects again without asking.
    const QByteArray firstRun = folder.Read(kResults);
    setup.Type("txtResFilename", "again");
    setup.Click("cmdDone");
    // Equal bytes show that the first run left nothing behind that alters the second.
    EXPECT_EQ(folder.Read("output/again.csv"), firstRun);

    setup.Click("cmdCancel");
    // Closing the setup also unloads the hidden editors that it had loaded.
    EXPECT_FALSE(IsLoaded(kSetup) || IsLoaded("frmEditPrj") || IsLoaded("frmEditKZPrj"));
}

TEST_F(DesignWindows, WaterQualityAddsThePollutantChart) {
    SetUpDesign("sample-wq.prj").Click("cmdDone");
    // Opens the results from the menu instead of the setup window's own button.
    ViewResults(kResults);
    Window(kViewer).Click("cmdViewGraphs");
    Window(kCharts).Click("cmdGraphPDR");
    ExpectPlausibleChart("Pollutant Delivery Ratio (%)");
}

TEST_F(DesignWindows, TheChartsAreOfTheFileThatTheViewerShowsAndNotOfTheLastRun) {
    const WindowDriver setup = SetUpDesign("sample.prj");
    setup.Click("cmdDone");
    ViewResults(kResults);
    Window(kViewer).Click("cmdViewGraphs");
    EXPECT_FALSE(Window(kCharts).Control("cmdGraphPDR").isEnabled());

    const WindowDriver longer = SetUpDesign("sample-wq.prj");
    // From 5 to 25 by 10 gives the lengths 5, 15 and 25, which can't be mistaken for the first
    // run's 5, 10 and 15.
    longer.Type("txtUpperVFSLen", "25");
    longer.Type("txtIncVFSLen", "10");
    longer.Type("txtResFilename", "longer");
    longer.Click("cmdDone");
    // A new run hides the charts of the older file.
    EXPECT_FALSE(IsShown(kCharts));

    const auto lengths = [this] {
        std::vector<double> xs;
        for (const ChartPoint& point : Chart().Series.at(0).Points) {
            xs.push_back(point.X);
        }
        return xs;
    };
    Window(kViewer).Click("cmdViewGraphs");
    // The viewer still holds the first file, so the charts are of that one and the pollutant
    // button stays off, although the latest run had water quality.
    EXPECT_EQ(lengths(), (std::vector<double>{5, 10, 15}));
    EXPECT_FALSE(Window(kCharts).Control("cmdGraphPDR").isEnabled());

    ViewResults("output/longer.csv");
    Window(kViewer).Click("cmdViewGraphs");
    // The pollutant button works now, because the file in the viewer has those ratios.
    for (const char* button : {"cmdGraphPDR", "cmdGraphRDR"}) {
        Window(kCharts).Click(button);
        EXPECT_EQ(lengths(), (std::vector<double>{5, 15, 25}));
    }
}

TEST_F(DesignWindows, TheViewerOffersChartsOnlyWhileItShowsDesignResults) {
    // The button is hidden, not just disabled, when the text isn't design results.
    const auto offered = [this] { return !Window(kViewer).Control("cmdViewGraphs").isHidden(); };
    folder.Write("output/short.csv", ShortResults(".2"));
    ViewResults("output/short.csv");
    EXPECT_TRUE(offered());

    // Another program writes the file again: the viewer shows the new text and offers the charts
    // by what the file now holds.
    const std::pair<QByteArray, bool> rewrites[] = {
        {"Notes on the storms\r\n", false},
        {ShortResults(".35"), true},
        {"", false},
        {ShortResults(".4").replace("StrmDuration:", "Duration:"), false},
        {ShortResults(".45"), true},
    };
    // Refused and accepted texts alternate, so the button has to come back as well as go. One
    // rewrite only spoils the storm heading, which is enough to withdraw the offer.
    for (const auto& [text, offers] : rewrites) {
        SCOPED_TRACE(text.toStdString());
        folder.Write("output/short.csv", text);
        // Makes the desk check its files now, so the test needn't wait for it to notice.
        bench.Desk().LookAtShownFiles();
        // The viewer shows Windows line ends as plain ones.
        EXPECT_EQ(Window(kViewer).Text("txtOtpt"), QString(text).replace("\r\n", "\n"));
        EXPECT_EQ(offered(), offers);
    }
    Window(kViewer).Click("cmdViewGraphs");
    // 0.45 is from the last rewrite, so the chart isn't drawn from what was read at first.
    EXPECT_EQ(Chart().Series, (std::vector<ChartSeries>{{"T 1", {{5, 0.45}}}}));

    // Sensitivity results appear in the same viewer and must take the button away.
    folder.Write("output/cn.sen", SensitivityFile(0, {{1, 1}, {2, 2}, {3, 3}}));
    prompts.ChooseFile(folder.Path("output/cn.sen"));
    Menu("mnuSensAnalysis");
    prompts.ChooseFile(folder.Path("output/SenResult.out"));
    prompts.ExpectMessage("Done writing output");
    Window("frmSenAnalyze").Click("cmdOutputSenResults");
    EXPECT_EQ(Window(kViewer).Text("txtFile"), folder.Path("output/SenResult.out"));
    EXPECT_FALSE(offered());

    ViewResults("output/short.csv");
    EXPECT_TRUE(offered());
}

TEST_F(DesignWindows, ARunWithoutAPollutantRatioIsNamedAndTheOthersAreCharted) {
    // The second run's water-quality summary has asterisks for its number, the fourth has none.
    folder.WriteScript(
        "lorv",
        "'" + BuiltFile("lorv").toUtf8() +
            "' \"$@\"\n"
            "echo >> runs\n"
            "case $(wc -l < runs) in\n"
            "2) sed -i 's/^ *[0-9.]* \\( *%  *= Pesticide\\)/ *****\\1/' output/uncert.owq;;\n"
            "4) rm output/uncert.owq;;\n"
            "esac");
    // Six runs go storm by storm, so the second is T 1 at 10 m and the fourth is T 2 at 5 m.
    const WindowDriver setup = SetUpDesign("sample-wq.prj");
    // The message joins a run's name with non-breaking blanks, so the expected text needs them
    // too.
    const auto run = [](QString name) { return name.replace(' ', QChar::Nbsp); };
    const QString note =
        "no pollutant delivery ratio for 2 of the runs, so the PDR chart has no point for them: " +
        run("T 1 (30 mm) at 10 m") + ", " + run("T 2 (60 mm) at 5 m") + '.';
    // The note appears twice: when the run ends, and again when its results are opened.
    prompts.ExpectMessage(note);
    setup.Click("cmdDone");

    prompts.ExpectMessage(note);
    ViewResults(kResults);
    Window(kViewer).Click("cmdViewGraphs");
    Window(kCharts).Click("cmdGraphPDR");
    std::vector<std::size_t> counts;
    for (const ChartSeries& storm : Chart().Series) {
        counts.push_back(storm.Points.size());
    }
    // Each storm loses one of its three points and keeps the other two.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2}));
}

TEST_F(DesignWindows, ARunTakesTheBaseProjectsAsTheirEditorsShowThem) {
    const WindowDriver setup = SetUpDesign("sample.prj");
    // The first number is the stem spacing, 3.5 here, by which the tests recognise this file.
    folder.Write("inputs/sparse.igr", "3.5 .012 15 .04 0");
    setup.Click("cmdShowVFS");
    // Typed but not saved: the run itself has to take the name over from the editor.
    Window("frmEditPrj").Type("txtBufferPropFile", "inputs\\sparse.igr");
    setup.Click("cmdDone");
    const QByteArray firstRun = folder.Read(kResults);
    // The spacing isn't varied, so its heading line repeats the base value with increment 0.
    EXPECT_TRUE(firstRun.contains("\r\n 3.5,  3.5,  0\r\n"));
    // design.igr is the input file that the runs were given.
    EXPECT_TRUE(folder.Read("inputs/design.igr").startsWith(" 3.5 "));
    // The project that the results name is the one that was run.
    EXPECT_THAT(folder.Read("sample.prj"), HasText("sparse.igr"));
    // The setup window shows the new base value as well.
    EXPECT_EQ(setup.Text("txtBaseSpace"), "3.5");

    // Saved under another name it is another project, until "View Results" brings back the base.
    prompts.ChooseFile(folder.Path("sparse.prj"));
    Menu("mnuSaveAs");
    // The setup still belongs to sample.prj, so this click is refused and the old results stay.
    prompts.ExpectMessage("set up for sample.prj, but now sparse.prj is open");
    setup.Click("cmdDone");
    prompts.ChooseFile(folder.Path(kResults));
    setup.Click("cmdOutDesResults");
    setup.Click("cmdDone");
    // The same bytes as before: after "View Results" the run is on sample.prj again.
    EXPECT_EQ(folder.Read(kResults), firstRun);
}

TEST_F(DesignWindows, NamesTypedIntoAProjectEditorThatWasHiddenAgainAreSavedAndRun) {
    folder.Write("inputs/sparse.igr", "3.5 .012 15 .04 0");
    folder.Write("inputs/other.inp", folder.Read("inputs/sample.inp"));
    // One case for each of the two project editors, with the buttons that show and hide it.
    const struct {
        const char *Show, *Hide, *Editor, *Box, *Name, *Project;
    } cases[] = {
        {"cmdShowVFS", "cmdHideVFS", "frmEditPrj", "txtBufferPropFile", "inputs\\sparse.igr",
         "sample.prj"},
        {"cmdShowKZ", "cmdHideKZ", "frmEditKZPrj", "txtKZInpFile", "inputs\\other.inp",
         "sample.lis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Editor);
        const WindowDriver setup = SetUpDesign("sample.prj");
        setup.Click(c.Show);
        Window(c.Editor).Type(c.Box, c.Name);
        // Hiding the editor must not drop the typed name.
        setup.Click(c.Hide);
        setup.Click("cmdDone");
        // The project that the results name holds what was run.
        EXPECT_THAT(folder.Read(c.Project), HasText(c.Name));
        // Unloads the editors, so the next case opens the projects from their files.
        setup.Click("cmdCancel");
    }
}

TEST_F(DesignWindows, AnotherProjectOpenedSinceTheSetUpIsNotRun) {
    // Copies with the same contents: the name alone makes them other projects.
    folder.Write("north.prj", folder.Read("sample.prj"));
    folder.Write("north.lis", folder.Read("sample.lis"));
    // The KZ project is checked as well as the Lorven one, and the message names whichever no
    // longer matches.
    for (const auto& [open, message] :
         {std::pair{"north.prj", "set up for sample-wq.prj, but now north.prj is open"},
          std::pair{"north.lis", "set up for sample.lis, but now north.lis is open"}}) {
        const WindowDriver setup = SetUpDesign("sample-wq.prj");
        QString(open).endsWith(".prj") ? OpenPrj(open) : OpenLis(open);
        prompts.ExpectMessage(message);
        setup.Click("cmdDone");
        // The refusal comes before a results file is made.
        EXPECT_FALSE(folder.Has(kResults)) << open;
    }
}

TEST_F(DesignWindows, ABaseProjectRewrittenElsewhereIsReadAnewAndRunAsItsFileIsNow) {
    folder.Write("inputs/sparse.igr", "3.5 .012 15 .04 0");
    folder.Write("inputs/other.inp", folder.Read("inputs/sample.inp"));
    // StemSpacing is what the setup should show afterwards: 3.5 from sparse.igr, or still 2 when
    // only the KZ project changes.
    const struct {
        const char* Project;
        const char* Editor;
        const char* Box;
        const char* Input;
        const char* Other;
        const char* StemSpacing;
    } rewrites[] = {
        {"sample.prj", "frmEditPrj", "txtBufferPropFile", "sample.igr", "sparse.igr", "3.5"},
        {"sample.lis", "frmEditKZPrj", "txtKZInpFile", "sample.inp", "other.inp", "2"},
    };
    for (const auto& rewrite : rewrites) {
        // Kept so that the project can be put back for the next case.
        const QByteArray ours = folder.Read(rewrite.Project);
        const QByteArray theirs = QByteArray(ours).replace(rewrite.Input, rewrite.Other);
        const WindowDriver setup = SetUpDesign("sample.prj");
        // Written after the setup has read the project. Nothing was typed in the editors, so the
        // file's new contents can be taken without a question.
        folder.Write(rewrite.Project, theirs);
        setup.Click("cmdDone");
        EXPECT_TRUE(folder.Has(kResults)) << rewrite.Project;
        // The run must not write its older copy over the other program's.
        EXPECT_EQ(folder.Read(rewrite.Project), theirs);
        EXPECT_EQ(setup.Text("txtBaseSpace"), rewrite.StemSpacing);
        EXPECT_TRUE(Window(rewrite.Editor).Text(rewrite.Box).contains(rewrite.Other))
            << rewrite.Project;
        // Without this, the check for results would pass in the second case even if nothing ran.
        QFile::remove(folder.Path(kResults));
        folder.Write(rewrite.Project, ours);
        setup.Click("cmdCancel");
    }
}

TEST_F(DesignWindows, AnOverlandFlowEditorThatHoldsTypedValuesStaysAndIsRun) {
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    // This value is only in the editor when the setup opens the same project again.
    Window("frmEditikw").Type("txtfwidth", "20");
    const WindowDriver setup = SetUpDesign("sample.prj");
    // Opening the project for the setup must not reload the editor and lose the typed width.
    EXPECT_EQ(Window("frmEditikw").Text("txtfwidth"), "20");
    setup.Click("cmdDone");
    // The run saves the width to the project's own input file, and the file made for the runs has
    // it too.
    EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 20\r\n"));
    EXPECT_THAT(folder.Read("inputs/design.ikw"), HasText("\r\n 20\r\n"));
}

TEST_F(DesignWindows, OnlyTheRunReopensTheProjectsAfterViewResults) {
    const WindowDriver setup = SetUpDesign("sample.prj");
    // Three cancelled dialogs in a row; none of them may read the projects again.
    prompts.CancelFile();
    prompts.ExpectMessage("Try again");
    setup.Click("cmdOutDesResults");
    prompts.CancelFile();
    setup.Click("cmdChgKZ");
    prompts.CancelFile();
    Menu("mnuOpen");

    // Had the projects been opened again before now, the missing file would go unnoticed. The
    // message must come from the run's own attempt to open it.
    QFile::remove(folder.Path("sample.prj"));
    prompts.ExpectMessage("Can't open file: sample.prj");
    setup.Click("cmdDone");
    EXPECT_FALSE(folder.Has(kResults));
}

TEST_F(DesignWindows, NamesTypedBeforeViewResultsAreSavedBeforeTheRunOpensTheProjectsAgain) {
    folder.Write("inputs/sparse.igr", "3.5 .012 15 .04 0");
    // The added blank changes the bytes but still names the same file.
    const QByteArray theirs = folder.Read("sample.prj").replace("sample.iso", "sample.iso ");
    // The refused run comes first: the other one leaves a results file, which would upset the
    // check that none exists.
    for (const bool changedOutside : {true, false}) {
        const WindowDriver setup = SetUpDesign("sample.prj");
        setup.Click("cmdShowVFS");
        Window("frmEditPrj").Type("txtBufferPropFile", "inputs\\sparse.igr");
        setup.Click("cmdHideVFS");
        // Even a cancelled "View Results" makes the next run open the projects again, which could
        // wipe out the typed name.
        prompts.CancelFile();
        prompts.ExpectMessage("Try again");
        setup.Click("cmdOutDesResults");
        if (changedOutside) {
            // The user keeps the other program's file: nothing is opened again, saved or run.
            folder.Write("sample.prj", theirs);
            // The user answers no to the question about the changed file.
            prompts.ExpectQuestion(folder.Path("sample.prj"), false);
            prompts.ExpectMessage("The run was not started");
        }
        setup.Click("cmdDone");
        EXPECT_EQ(folder.Has(kResults), !changedOutside);
        // The typed name survives in both cases, saved or not.
        EXPECT_EQ(Window("frmEditPrj").Text("txtBufferPropFile").trimmed(), "inputs\\sparse.igr");
        if (changedOutside) {
            EXPECT_EQ(folder.Read("sample.prj"), theirs);
        } else {
            // Saved first and opened again afterwards, so the run has spacing 3.5.
            EXPECT_THAT(folder.Read("sample.prj"), HasText("igr=inputs\\sparse.igr"));
            EXPECT_EQ(setup.Text("txtBaseSpace"), "3.5");
        }
        setup.Click("cmdCancel");
    }
}

TEST_F(DesignWindows, ShowTheChangedBaseBeforeAVariableIsTicked) {
    const WindowDriver setup = SetUpDesign("sample.prj");
    // Changes the spacing from 2 to 3 on disk, after the setup has shown the old value.
    folder.Write("inputs/sample.igr",
                 folder.Read("inputs/sample.igr").replace(" 2   .015", " 3   .015"));
    setup.Click("chkSpace");
    EXPECT_EQ(setup.Text("txtBaseSpace"), "3");
    // Refreshing the base value must not undo the tick that caused it.
    EXPECT_TRUE(setup.IsChecked("chkSpace"));
}

TEST_F(DesignWindows, ARefusedDesignLeavesTheOldResults) {
    // A marker that a run would overwrite; it must still be there after both refusals.
    folder.Write(kResults, "last week's");
    const WindowDriver setup = SetUpDesign("sample.prj");
    setup.Type("txtIncVFSLen", "0");
    prompts.ExpectMessage("VFS Length (m): Increment");
    setup.Click("cmdDone");
    // Makes the entries valid again, so that the next refusal can only be due to the project.
    setup.Type("txtIncVFSLen", "5");

    // The values of the old project must not run under the name of a new, unreadable one.
    folder.Write("broken.prj", folder.Read("sample.prj").replace("sample.iso", "lost.iso"));
    prompts.ChooseFile(folder.Path("broken.prj"));
    prompts.ExpectMessage("lost.iso");
    setup.Click("cmdChgVFS");
    // The unreadable project counts as the open one, so its name no longer matches the setup's.
    prompts.ExpectMessage("set up for sample.prj, but now broken.prj is open");
    setup.Click("cmdDone");
    EXPECT_EQ(folder.Read(kResults), "last week's");
}

TEST_F(DesignWindows, ViewResultsSaysWhatItCannotShow) {
    // No results have been read yet, so a cancel has no file to go back to and the viewer isn't
    // even loaded.
    prompts.CancelFile();
    prompts.ExpectMessage("Try again - Input was Canceled");
    Menu("mnuDesignResults");
    EXPECT_FALSE(IsLoaded(kViewer));

    // The row has no line end, but its last number is followed by blanks and so counts as whole.
    // Runs at 10 and 15 m are absent, which makes 2 of 3 missing.
    folder.Write(
        "output/long.csv",
        "Input Design Parameters:\n\n5, 15, 5\n2, 2, 0\nStrmDuration:, 6, Amounts:, 30\n\n\n\n"
        "0, 30, 0, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, .1, .2" +
            QByteArray(65000, ' '));
    prompts.ExpectMessage("65000");
    prompts.ExpectMessage("2 of the 3 runs that vary the filter length");
    ViewResults("output/long.csv");
    // The text is too long to show, yet its run can be charted below.
    EXPECT_EQ(Window(kViewer).Text("txtOtpt"), "");

    // A refused file doesn't replace the last good one, so the chart is still that of long.csv.
    prompts.ExpectMessage("not a design results file");
    ViewResults("sample.prj");
    Window(kViewer).Click("cmdViewGraphs");
    EXPECT_EQ(Chart().Series, (std::vector<ChartSeries>{{"T 1", {{5, 0.2}}}}));

    // A cancel goes back to the file that was read last.
    prompts.CancelFile();
    for (const char* message :
         {"Try again", "65000", "2 of the 3 runs that vary the filter length"}) {
        prompts.ExpectMessage(message);
    }
    Menu("mnuDesignResults");
    // Going back to the file hides the charts that were open.
    EXPECT_FALSE(IsShown(kCharts));

    Window("frmDesAnalysis").Control<QPushButton>("cmdGraph").click();
    EXPECT_TRUE(IsLoaded("frmGraphs"));
}

TEST_F(DesignWindows, TheChartsDrawTheFileThatTheViewerShows) {
    folder.Write("output/short.csv", ShortResults(".2"));
    ViewResults("output/short.csv");
    Window(kViewer).Click("cmdViewGraphs");
    EXPECT_EQ(Chart().Series, (std::vector<ChartSeries>{{"T 1", {{5, 0.2}}}}));

    // Another copy of the program writes the file again.
    folder.Write("output/short.csv", ShortResults(".35"));
    // Stands for the moment at which the program notices the rewritten file.
    bench.Desk().LookAtShownFiles();
    EXPECT_THAT(Window(kViewer).Text("txtOtpt"), HasText(", .35"));
    // The old chart is hidden rather than left beside the new text, and the button then draws the
    // new ratio.
    EXPECT_FALSE(IsShown(kCharts));
    Window(kViewer).Click("cmdViewGraphs");
    EXPECT_EQ(Chart().Series, (std::vector<ChartSeries>{{"T 1", {{5, 0.35}}}}));
}

}  // namespace
}  // namespace lorven::test
