/*
 * Plays the user in the two calibration dialogs, their measured-data editor, advanced settings and
 * results window, while a console runs the calibrator. A test first queues the messages, file
 * choices and answers it expects on `prompts`, then makes the click that brings them up, so the
 * queue must follow the order in which the program asks. A run passes its input through
 * `inverse/inverse.cfg`, which the tests read back by line number, and its output through files in
 * `inverse`, which the results window shows. Where only the program's handling matters, a short
 * shell script stands in for the calibrator, and a file named `go` lets a test decide when it
 * ends.
 */
#include <QTest>

#include "editors/windows/project_editor.h"
#include "platform/os/files.h"
#include "project/numbers.h"
#include "support/consoles.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

constexpr const char* kFlow = "frmInvFlow";
constexpr const char* kSediment = "frmInvSed2";
constexpr const char* kAdvanced = "frmAdvSetInv";
constexpr const char* kEditor = "frmEditMEASHYD";
constexpr const char* kResults = "FrmInputInverse";
// Relative to the project folder and spelled with forward slashes. The dialog shows the same file
// as `inverse\sample-hydrograph.txt`, so checks of box texts need the other spelling.
constexpr const char* kHydrograph = "inverse/sample-hydrograph.txt";

// GoogleTest builds a new fixture for each test, so the sample is added afresh and files changed
// by one test don't reach the next.
class CalibrationWindows : public WindowTest {
protected:
    CalibrationWindows() { folder.AddSample(); }

    /// An empty project cancels the dialog for it.
    WindowDriver Open(const QString& window, const QString& measured = kHydrograph,
                      const QString& project = "sample.prj") {
        // All four prompts are queued before the menu click, because the dialogs come up during
        // that click: notice and choice for the project, then notice and choice for the measured
        // data.
        prompts.ExpectMessage("Please Open a Current Lorven Project File");
        project.isEmpty() ? prompts.CancelFile() : prompts.ChooseFile(folder.Path(project));
        prompts.ExpectMessage("Please open the file with the measured data");
        prompts.ChooseFile(folder.Path(measured));
        // Any name other than `kFlow` goes to the sediment menu entry.
        Menu(window == kFlow ? "mnuInvFlow" : "mnuInvSediment");
        return Window(window);
    }

    /// A line of inverse.cfg, counted from 1.
    QString CfgLine(int number) const {
        return QString(folder.Read("inverse/inverse.cfg")).split("\r\n").value(number - 1);
    }

    // Takes what follows the first "symbol =" in the results text and reads the number at its
    // start: "DP = 1" gives 1 for "DP".
    double Fitted(const QString& symbol) const {
        return LeadingNumber(Window(kResults).Text("txtout").section(symbol + " =", 1));
    }

    QImage Picture() const { return Window(kResults).Control("Image1").grab().toImage(); }

    // Compares the image with a copy filled with its own top left pixel, so one differing pixel is
    // enough and a picture of a single colour counts as none. Four pixels are cut from each side
    // first, which keeps a frame around the control from passing as a picture: 100 by 80 is judged
    // on 92 by 72.
    bool ShowsPicture() const {
        const QImage picture = Picture();
        const QImage inside = picture.copy(picture.rect() - (QMargins() + 4));
        QImage blank = inside;
        blank.fill(inside.pixel(0, 0));
        return inside != blank;
    }
};

TEST_F(CalibrationWindows, FindTheConductivityThatTheHydrographWasMadeWith) {
    const WindowDriver flow = Open(kFlow);
    flow.Click("Opt3VSK(2)");
    // The limits enclose the expected 8e-6 with room on both sides, so the fit has to find the
    // value and can't merely stop at a limit.
    flow.Type("txtMinVertSatK", "1E-6");
    flow.Type("txtMaxVertSatK", "1E-4");
    flow.Click("Opt2FL(1)");
    flow.Type("txtNewFL", " 8");
    flow.Click("cmdRunInvSim");
    EXPECT_THAT(FinishConsole(), HasText("VKS ="));

    flow.Click("Command3");
    // Dividing by the expected value makes the tolerance relative: 7.6e-6 to 8.4e-6 passes. A
    // plain difference against 0.05 would accept practically any conductivity.
    EXPECT_NEAR(Fitted("VKS") / 8e-6, 1, 0.05);
    EXPECT_TRUE(ShowsPicture());
    // Kept to show that the other graph differs from this one and that going back restores it
    // pixel for pixel.
    const QImage fit = Picture();
    Window(kResults).Click("cmdOnetoOne");
    EXPECT_NE(Picture(), fit);
    Window(kResults).Click("cmdGraphFit");
    EXPECT_EQ(Picture(), fit);
}

TEST_F(CalibrationWindows, GiveTheCalibratorATypedProjectByItsNameInTheProjectDirectory) {
    const WindowDriver flow = Open(kFlow);
    for (const QString& typed : {QString("\"sample.prj\" "), folder.Path("sample.prj")}) {
        flow.Type("txtFileName", typed);
        flow.Click("cmdRunInvSim");
        FinishConsole();
        EXPECT_EQ(CfgLine(2), "sample.prj") << typed.toStdString();
    }
}

TEST_F(CalibrationWindows, EditAndRunATypedOrPastedMeasuredFileAlike) {
    const WindowDriver flow = Open(kFlow);
    const QString path = folder.Path(kHydrograph);
    // Five spellings of one file: relative, quoted with a trailing blank, with a leading
    // backslash, full, and full in quotes. The editor and the configuration must name it the same
    // way for all of them.
    for (const QString& typed :
         {QString("inverse\\sample-hydrograph.txt"), QString("\"inverse\\sample-hydrograph.txt\" "),
          QString("\\inverse\\sample-hydrograph.txt"), path, '"' + path + '"'}) {
        flow.Type("txtFileNameMeas", typed);
        flow.Click("cmdEditMEASHYD");
        EXPECT_EQ(Window(kEditor).Text("txtMeasHydFile"), "\\inverse\\sample-hydrograph.txt")
            << typed.toStdString();
        // Closed in each round, so that the next Edit has to open the file from the newly typed
        // name.
        Window(kEditor).Click("cmdClose");
        RemoveFile(folder.Path("inverse/inverse.cfg"));
        flow.Click("cmdRunInvSim");
        FinishConsole();
        EXPECT_EQ(CfgLine(8), "sample-hydrograph.txt") << typed.toStdString();
    }
}

TEST_F(CalibrationWindows, RefuseARunWithoutMeasuredDataBeforeAnythingIsSaved) {
    // A marker text: if a refused run wrote its configuration, the comparison after the loop would
    // show it.
    folder.Write("inverse/inverse.cfg", "the last run's");
    const WindowDriver flow = Open(kFlow);
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    // Leaves an unsaved value in an open project editor. A run that starts saves such values, so
    // an unchanged `sample.ikw` shows that the refusal came before the saving.
    Window("frmEditikw").Type("txtfwidth", "20");
    const QByteArray overland = folder.Read("inputs/sample.ikw");

    prompts.CancelFile();
    prompts.ExpectMessage("A text file with the measured data must be selected.");
    flow.Click("cmdBrowseMEASHYD");
    // The untouched pattern counts as no choice and gets the advice to browse. A named but absent
    // file is reported by its full path, with typed quotes removed.
    const std::pair<QString, QString> cases[] = {
        {"*.txt",
         "No measured data file is chosen for the calibration. Choose one with "
         "\"Browse\" beside \"Hydrograph Measured Data File\"."},
        {"inverse\\gone.txt", folder.Path("inverse/gone.txt")},
        {"\"inverse\\gone.txt\"", folder.Path("inverse/gone.txt")},
    };
    for (const auto& [typed, message] : cases) {
        flow.Type("txtFileNameMeas", typed);
        prompts.ExpectMessage(message);
        flow.Click("cmdRunInvSim");
    }
    EXPECT_EQ(folder.Read("inverse/inverse.cfg"), "the last run's");
    EXPECT_EQ(folder.Read("inputs/sample.ikw"), overland);
    EXPECT_TRUE(IsShown("frmEditikw"));
    EXPECT_TRUE(OpenConsoles().isEmpty());

    // Rows typed for a new file are saved there by the run.
    flow.Type("txtFileNameMeas", "inverse\\new.txt");
    // Edit reports the absent file but still opens the editor, where the new name and its rows can
    // be typed.
    prompts.ExpectMessage("does not exist");
    flow.Click("cmdEditMEASHYD");
    Window(kEditor).Type("txtMeasHydFile", "inverse\\new.txt");
    Window(kEditor).Type("txtMeasHyd", "60, 1, 1");
    flow.Click("cmdRunInvSim");
    FinishConsole();
    // The typed "60, 1, 1" loses its commas when saved, and the time is padded to five characters.
    EXPECT_EQ(folder.Read("inverse/new.txt"), "   60  1  1\r\n");
    EXPECT_EQ(CfgLine(8), "new.txt");
}

TEST_F(CalibrationWindows, FindTheDiameterUnderTheSavedNameUnlessTheSedimentIsImpossible) {
    const WindowDriver sediment = Open(kSediment, "inverse/sample-sedigraph.txt");
    sediment.Click("cmdAdvSet");
    // Results then go to a file other than `fittedparam.out`, which the decoy further down depends
    // on.
    Window(kAdvanced).Type("txtOutFile", "mine");
    Window(kAdvanced).Click("cmdSaveClose");
    sediment.Click("Opt3FL(2)");
    sediment.Type("txtMinFL", ".0005");
    sediment.Type("txtMaxFL", ".0037");
    sediment.Click("Opt3SStg(2)");
    sediment.Type("txtMinSStg", ".6");
    sediment.Type("txtMaxSStg", ".9");
    // The whole COARSE range, .6 to .9, lies above 0.5 while the DP range reaches down to .0005,
    // so the two can't describe one sediment and no console opens.
    prompts.ExpectMessage("For COARSE >=0.5, DP must be");
    sediment.Click("cmdRunInvSim");
    // The configuration is already written when the run is refused. The class is -7 here because
    // the diameter is being calibrated.
    EXPECT_EQ(CfgLine(52), "-7 % Incoming sediment particle class");
    EXPECT_TRUE(OpenConsoles().isEmpty());

    // Taking COARSE out of the calibration turns the refusal into a warning, after which the run
    // goes ahead.
    sediment.Click("Opt1SStg(0)");
    prompts.ExpectMessage("Check your values of COARSE");
    sediment.Click("cmdRunInvSim");
    FinishConsole();
    // Closing the results unloads the advanced settings, which mustn't bring back the usual name.
    folder.Write("inverse/fittedparam.out", "DP = 1\n");
    // The first closing unloads the settings, so only the second opening can show whether the
    // saved name survived. Reading the decoy would give 1 instead of about 0.003.
    for (int opening = 0; opening < 2; ++opening) {
        sediment.Click("Command3");
        EXPECT_NEAR(Fitted("DP") / 0.003, 1, 0.05);
        Window(kResults).Click("cmdClose");
    }
}

TEST_F(CalibrationWindows, OpenOnlyTheBoxesOfTheChosenOptionAndStartAfresh) {
    const WindowDriver flow = Open(kFlow);
    EXPECT_EQ(flow.Text("txtFileName"), "sample.prj");
    EXPECT_EQ(flow.Text("txtFileNameMeas"), "inverse\\sample-hydrograph.txt");
    // The box stays closed until its option is chosen, and the driver throws when asked to type
    // into a closed box.
    EXPECT_THROW(flow.Type("txtNewSMax", "1"), std::logic_error);
    flow.Click("Opt2SMax(1)");
    flow.Type("txtNewSMax", ".2");
    flow.Click("Opt3SMAx(2)");
    // Moving to another option empties the box of the one left, to a single blank rather than to
    // an empty text.
    EXPECT_EQ(flow.Text("txtNewSMax"), " ");
    QTest::keyClick(&flow.Control("Opt3SMAx(2)"), Qt::Key_Tab);
    EXPECT_TRUE(flow.Control("txtMinSMax").hasFocus());
    flow.Type("txtMinSMax", ".1");

    // Cancelling the project dialog keeps the project named before, yet the options and their
    // boxes go back to their opening state. The driver obtained earlier still reaches the window.
    Open(kFlow, kHydrograph, {});
    EXPECT_EQ(flow.Text("txtFileName"), "sample.prj");
    EXPECT_TRUE(flow.IsChecked("Opt1SMax(0)"));
    EXPECT_EQ(flow.Text("txtMinSMax"), " ");

    // Here the flow dialog was opened before the sediment dialog; the button leaves the first
    // loaded but hidden and unloads the second.
    Open(kSediment).Click("Command1");
    EXPECT_TRUE(IsLoaded(kFlow) && !IsShown(kFlow) && !IsLoaded(kSediment));
    const WindowDriver sediment = Open(kSediment);
    // With the opening order reversed, the same button on the sediment dialog unloads both.
    Open(kFlow);
    sediment.Click("Command1");
    EXPECT_FALSE(IsLoaded(kFlow) || IsLoaded(kSediment));
}

TEST_F(CalibrationWindows, OpenWithoutTheirFilesAndStartNothingOnARefusal) {
    prompts.ExpectMessage("Please Open a Current Lorven Project File");
    // A name with a second dot is turned down when picked, so the box keeps its pattern. Further
    // down the same name is typed instead.
    prompts.ChooseFile(folder.Write("a.b.prj", "x"));
    prompts.ExpectMessage("Pick a project file: *.prj");
    prompts.ExpectMessage("Please open the file with the measured data");
    prompts.CancelFile();
    prompts.ExpectMessage("A text file with the measured data must be selected.");
    Menu("mnuInvFlow");
    const WindowDriver flow = Window(kFlow);
    EXPECT_EQ(flow.Text("txtFileName"), "*.prj");
    EXPECT_EQ(flow.Text("txtFileNameMeas"), "*.txt");

    // The calibrator would fit a project of another folder on the project directory's inputs.
    prompts.ChooseFile(folder.Write("old/a.prj", "x"));
    prompts.ExpectMessage("Their folder: " + folder.Path("old"));
    flow.Click("cmdBrowsePRJ");
    EXPECT_EQ(flow.Text("txtFileName"), "*.prj");
    flow.Type("txtFileName", "old/a.prj");
    prompts.ExpectMessage("Their folder: " + folder.Path("old"));
    flow.Click("cmdRunInvSim");

    flow.Type("txtFileName", "a.b.prj");
    // This file lies outside the project folder. Browsing to it brings one message, and the run
    // that follows is stopped by another.
    prompts.ChooseFile(programFolder.Write("far.txt", "1 2 1"));
    prompts.ExpectMessage("All input files should be in the inputs subdirectory");
    flow.Click("cmdBrowseMEASHYD");
    prompts.ExpectMessage("must be in the folder");
    flow.Click("cmdRunInvSim");
    flow.Type("txtFileName", "*.prj");
    prompts.ExpectMessage("No project is chosen for the calibration");
    flow.Click("cmdRunInvSim");
    // The three refused runs must leave neither a configuration nor a console behind.
    EXPECT_FALSE(folder.Has("inverse/inverse.cfg"));
    EXPECT_TRUE(OpenConsoles().isEmpty());
}

TEST_F(CalibrationWindows, EditAndRunInTheProjectDirectoryByWhicheverNameItIsReached) {
    // A calibrator that succeeds at once is enough, since only the names handed to it are checked.
    folder.WriteScript("inverse/pemtar.exe", "true");
    QFile::link(folder.Path(), folder.Path("link"));
    // The project directory is given as a full path, as the current folder and through a link. In
    // the last case only the measured file goes through the link, so the two must be recognised as
    // the same place although their texts differ.
    const std::pair<QString, QString> cases[] = {
        {folder.Path(), kHydrograph},
        {kCurrentFolder, kHydrograph},
        {folder.Path("link"), kHydrograph},
        {folder.Path(), QString("link/") + kHydrograph},
    };
    for (const auto& [projectDir, measured] : cases) {
        bench.ConfigValues.ProjDir = projectDir;
        // Where the last dialog ended doesn't matter.
        SetCurrentFolder(folder.Path("output"));
        bench.LoadHidden<ProjectEditor>();
        RemoveFile(folder.Path("inverse/inverse.cfg"));
        const WindowDriver flow = Open(kFlow, measured, {});
        EXPECT_EQ(flow.Text("txtFileNameMeas"), "inverse\\sample-hydrograph.txt");
        flow.Click("cmdEditMEASHYD");
        EXPECT_EQ(Window(kEditor).Text("txtMeasHydFile"), "\\inverse\\sample-hydrograph.txt");
        EXPECT_THAT(Window(kEditor).Text("txtMeasHyd"), HasText(" 5059,  0,  1"));
        Window(kEditor).Click("cmdClose");
        flow.Type("txtFileName", "sample.prj");
        flow.Click("cmdRunInvSim");
        FinishConsole();
        EXPECT_EQ(CfgLine(8), "sample-hydrograph.txt");
    }
}

TEST_F(CalibrationWindows, TakeAnOptionAtOnceAndTheBoxesOnlyWhenSavedAndSound) {
    // Runs the calibrator to its end and joins fitted file, iterations, plot and constrain
    // answers, so "fittedparam.out| 0|n|y" shows all four settings in one comparison.
    const auto settingsOfARun = [this] {
        Window(kFlow).Click("cmdRunInvSim");
        FinishConsole();
        return QStringList{CfgLine(5), CfgLine(14), CfgLine(17), CfgLine(20)}.join('|');
    };
    const WindowDriver flow = Open(kFlow);
    flow.Click("cmdAdvSet");
    const WindowDriver advanced = Window(kAdvanced);
    // These two choices reach the next run as "n" and "y" even though both saves are refused and
    // the window is then closed.
    advanced.Click("Option2(1)");
    advanced.Click("Option3(0)");
    advanced.Type("txtIter", "many");
    prompts.ExpectMessage("Number of iterations");
    advanced.Click("cmdSaveClose");
    // The iterations are sound now, but the file name leads out of the folder. The save takes all
    // boxes or none, so the run still gets 0 iterations.
    advanced.Type("txtIter", "25");
    advanced.Type("txtOutFile", "..\\output\\sample");
    prompts.ExpectMessage("Exit file name");
    advanced.Click("cmdSaveClose");
    advanced.Click("cmdClose");
    EXPECT_EQ(settingsOfARun(), "fittedparam.out| 0|n|y");

    flow.Click("cmdAdvSet");
    // The save succeeds without a new file name, so the refused one was dropped when the window
    // closed.
    advanced.Type("txtIter", "25");
    advanced.Click("cmdSaveClose");
    EXPECT_EQ(settingsOfARun(), "fittedparam.out| 25|n|y");

    // Opening the dialog anew resets the advanced settings as well: 25 iterations go back to 0 and
    // both answers turn over.
    Open(kFlow).Click("cmdAdvSet");
    EXPECT_EQ(settingsOfARun(), "fittedparam.out| 0|y|n");
    // The window was opened just before the run and none of its own buttons was clicked, so the
    // run itself put it away.
    EXPECT_FALSE(IsShown(kAdvanced));
}

TEST_F(CalibrationWindows, KeepTheSizeThatTheyOpenedAtThroughTheirResults) {
    const WindowDriver flow = Open(kFlow);
    ChildWindow& window = *bench.Desk().Find(kFlow);
    const QSize opened = window.size();
    flow.Click("cmdRunInvSim");
    FinishConsole();
    flow.Click("Command3");
    // Maximizing while the results are open gives their closing something to undo; the size must
    // return to the one noted before the run.
    window.showMaximized();
    Window(kResults).Click("cmdClose");
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), opened);
}

TEST_F(CalibrationWindows, LeaveNoOldPictureUpWhenAResultIsMissingOrDamaged) {
    const WindowDriver flow = Open(kFlow);
    // Before the first run there is nothing to show, so the button gives a message and opens no
    // window.
    prompts.ExpectMessage("no fitted parameters yet");
    flow.Click("Command3");
    EXPECT_FALSE(IsShown(kResults));
    flow.Click("cmdRunInvSim");
    FinishConsole();
    flow.Click("Command3");

    folder.Write("inverse/GoFfig.emf", "no picture");
    prompts.ExpectMessage("GoFfig.emf");
    Window(kResults).Click("cmdOnetoOne");
    EXPECT_FALSE(ShowsPicture());

    // Brings a good picture back. Otherwise the next check could pass merely because the picture
    // was already blank.
    Window(kResults).Click("cmdGraphFit");
    RemoveFile(folder.Path("inverse/fittedparam.out"));
    prompts.ExpectMessage("fittedparam.out");
    flow.Click("Command3");
    EXPECT_FALSE(ShowsPicture());
    EXPECT_EQ(Window(kResults).Text("txtout"), "");

    folder.Write("inverse/fittedparam.out", "A\r\nB");
    RemoveFile(folder.Path("inverse/optfig.emf"));
    prompts.ExpectMessage("optfig.emf");
    flow.Click("Command3");
    // A blank line follows each line of the file, and the text is shown even though its picture is
    // gone.
    EXPECT_EQ(Window(kResults).Text("txtout"), "A\n\nB\n\n");
}

TEST_F(CalibrationWindows, ShowNothingThatTheLastCalibrationDidNotWrite) {
    const WindowDriver sediment = Open(kSediment, "inverse/sample-sedigraph.txt");
    // The wait separates the file times of one run from those of the next, since a result counts
    // as new only by its time.
    const auto runAndShow = [&] {
        // The clock of the file times ticks only every few milliseconds.
        QTest::qWait(30);
        sediment.Click("cmdRunInvSim");
        FinishConsole();
        sediment.Click("Command3");
    };
    runAndShow();
    ASSERT_TRUE(ShowsPicture());
    const QByteArray fitted = folder.Read("inverse/fittedparam.out");

    // This calibrator fails without writing. The earlier results are still on the disk and must
    // stay there unchanged, but they may not be shown as the outcome of this run.
    folder.WriteScript("inverse/pemtar.exe", "false");
    prompts.ExpectMessage("didn't write");
    runAndShow();
    EXPECT_FALSE(IsShown(kResults));
    EXPECT_EQ(folder.Read("inverse/fittedparam.out"), fitted);

    // Only the parameters are new this time. They are shown, while both pictures date from the
    // first run and are refused.
    folder.WriteScript("inverse/pemtar.exe", "echo 'DP = 1' > fittedparam.out");
    prompts.ExpectMessage("optfig.emf");
    runAndShow();
    EXPECT_EQ(Fitted("DP"), 1);
    for (const char* button : {"cmdOnetoOne", "cmdGraphFit"}) {
        prompts.ExpectMessage("didn't write");
        Window(kResults).Click(button);
        EXPECT_FALSE(ShowsPicture());
    }
}

TEST_F(CalibrationWindows, StartNoSecondCalibratorBesideOneThatIsRunning) {
    // Runs until the test creates `inverse/go`, so the second click surely meets a running
    // calibrator without depending on timing.
    folder.WriteScript("inverse/pemtar.exe", "until [ -e go ]; do sleep .05; done");
    const WindowDriver flow = Open(kFlow);
    flow.Click("cmdRunInvSim");
    // Written after the start, because starting a hydrograph run empties this file. If the refused
    // second click got as far as writing its configuration, the text would be lost.
    folder.Write("inverse/fittedparam.out", "VKS = 1\n");
    prompts.ExpectMessage("still running");
    flow.Click("cmdRunInvSim");
    EXPECT_EQ(folder.Read("inverse/fittedparam.out"), "VKS = 1\n");

    folder.Write("inverse/go", "");
    // A paused console has finished its calibrator and waits for a key. It no longer blocks a new
    // run, so two consoles are open afterwards.
    ASSERT_TRUE(WaitUntil([] { return OpenConsoles().first()->IsPaused(); }));
    flow.Click("cmdRunInvSim");
    EXPECT_EQ(OpenConsoles().size(), 2);
}

TEST_F(CalibrationWindows, RedrawAViewerOfWhatTheCalibratorWroteAsSoonAsItEnds) {
    folder.Write("inverse/fittedparam.out", "VKS = 1\n");
    folder.WriteScript("inverse/pemtar.exe",
                       "until [ -e go ]; do sleep .05; done; echo 'VKS = 2' > fittedparam.out");
    Menu("mnuKZOutViewer");
    prompts.ChooseFile(folder.Path("inverse/fittedparam.out"));
    // The viewer opens on the old text and isn't touched again, so "VKS = 2" can only get there by
    // a redraw when the calibrator ends.
    Window("frmOutput").Click("cmdViewOut");
    const WindowDriver flow = Open(kFlow);
    flow.Click("cmdRunInvSim");
    folder.Write("inverse/go", "");
    ASSERT_TRUE(WaitUntil([] { return OpenConsoles().first()->IsPaused(); }));
    EXPECT_EQ(Window("frmOutput").Text("txtOut"), "VKS = 2\n");
}

TEST_F(CalibrationWindows, EditMeasuredDataAndLeaveTheProjectAlone) {
    OpenPrj("sample.prj");
    // Noted so the end of the test can show that editing measured data didn't replace the
    // project's own runoff file.
    const QString runoff = Window("frmEditPrj").Text("txtRunoffFile");
    // Decimal commas between blanks: "0,5 1,2 1" is read as three numbers and shown as .5, 1.2 and
    // 1.
    folder.Write("inverse/obs.txt", "0,5 1,2 1\n");
    const WindowDriver sediment = Open(kSediment, "inverse/obs.txt");
    sediment.Click("cmdEditMEASHYD");
    const WindowDriver editor = Window(kEditor);
    EXPECT_THAT(editor.Text("Label3"), HasText("Sediment"));
    EXPECT_EQ(editor.Text("txtMeasHyd"), " .5,  1.2,  1\n");
    // The second row separates its values by blanks alone, which typed rows may not do. The
    // message counts lines from 1, and nothing is saved.
    editor.Type("txtMeasHyd", "60, .001, 2\n120 .002 1");
    prompts.ExpectMessage("Line: 2");
    editor.Click("cmdSaveExitMeasH");
    editor.Type("txtMeasHyd", "60, .001, 2");
    editor.Click("cmdSaveMeasH");
    editor.Type("txtMeasHyd", "120, .002, 1");
    {
        // The disk is full only inside this block. The failed save must name the file and leave
        // the row saved before it intact.
        const FullDisk full;
        prompts.ExpectMessage("obs.txt");
        editor.Click("cmdSaveExitMeasH");
    }
    editor.Type("txtMeasHyd", "60, .001, 0\n120, .002, 0");
    prompts.ExpectMessage("Line: 1");
    editor.Click("cmdSaveExitMeasH");
    // Of the saves so far only one succeeded, and its single row is still the whole file.
    EXPECT_EQ(folder.Read("inverse/obs.txt"), "   60  .001  2\r\n");
    editor.Click("cmdClose");

    sediment.Type("txtFileNameMeas", "inverse\\gone.txt");
    prompts.ExpectMessage("gone.txt does not exist - Try again");
    sediment.Click("cmdEditMEASHYD");
    EXPECT_EQ(editor.Text("txtMeasHydFile"), "inverse\\Untitled.txt");
    EXPECT_EQ(editor.Text("txtMeasHyd"), " ");

    sediment.Type("txtFileNameMeas", "inverse\\Untitled.txt");
    // The table holds 500 rows, one fewer than this file, so saving would cut the file short.
    prompts.ChooseFile(programFolder.Write("long.txt", QByteArray("1 2 1\n").repeated(501)));
    prompts.ExpectMessage("holds 501 rows");
    sediment.Click("cmdEditMEASHYD");
    // No keeps the file and the editor; Yes writes the 500 rows and lets the editor close.
    for (const bool replace : {false, true}) {
        prompts.ExpectQuestion(programFolder.Path("long.txt"), replace);
        editor.Click("cmdSaveExitMeasH");
    }
    EXPECT_EQ(programFolder.Read("long.txt").count('\n'), 500);
    EXPECT_FALSE(IsLoaded(kEditor));
    EXPECT_EQ(Window("frmEditPrj").Text("txtRunoffFile"), runoff);
    EXPECT_EQ(bench.Strip.Files().Iro, runoff);
}

TEST_F(CalibrationWindows, MeasuredDataRewrittenElsewhereIsNeitherShownNorSavedOverUnasked) {
    folder.Write("inverse/obs.txt", "60 1 1\n120 2 1\n");
    const WindowDriver flow = Open(kFlow, "inverse/obs.txt");
    flow.Click("cmdEditMEASHYD");
    // The editor is open but nothing has been typed, so a second Edit may read the file again
    // without asking.
    folder.Write("inverse/obs.txt", "60 1 1\n120 2 1\n180 3 1\n");
    flow.Click("cmdEditMEASHYD");
    EXPECT_THAT(Window(kEditor).Text("txtMeasHyd"), HasText("180"));

    // Typed rows stay on the screen, and the file is kept unless the user says Yes.
    Window(kEditor).Type("txtMeasHyd", "60, 1, 1\n120, 4, 1");
    folder.Write("inverse/obs.txt", "60 1 1\n");
    prompts.ExpectQuestion(folder.Path("inverse/obs.txt"), false);
    Window(kEditor).Click("cmdSaveMeasH");
    EXPECT_EQ(folder.Read("inverse/obs.txt"), "60 1 1\n");
    EXPECT_TRUE(IsShown(kEditor));

    // Without typing, the editor goes at the next step.
    prompts.ExpectQuestion(folder.Path("inverse/obs.txt"), true);
    Window(kEditor).Click("cmdSaveMeasH");
    folder.Write("inverse/obs.txt", "60 1 1\n");
    flow.Click("cmdRunInvSim");
    FinishConsole();
    EXPECT_FALSE(IsShown(kEditor));
}

TEST_F(CalibrationWindows, RunCalibratesOnTheMeasuredRowsThatTheEditorShows) {
    folder.Write("inverse/obs.txt", "60 1 1\n120 2 1\n");
    const WindowDriver flow = Open(kFlow, "inverse/obs.txt");
    flow.Click("cmdEditMEASHYD");
    Window(kEditor).Type("txtMeasHyd", "60, 1, 1\n120, 4, 1\n180, 3, 1");
    flow.Click("cmdRunInvSim");
    // Checked before the console is finished: the rows must be in the file when the calibrator
    // starts, not after it.
    EXPECT_THAT(folder.Read("inverse/obs.txt"), HasText(" 180  3  1"));
    FinishConsole();

    // Rows typed over a file that has changed since: the Run asks as the Save would.
    Window(kEditor).Type("txtMeasHyd", "60, 1, 1");
    folder.Write("inverse/obs.txt", "60 5 1\n");
    // Answering No here also cancels the run, which would otherwise fit rows different from those
    // on the screen.
    prompts.ExpectQuestion(folder.Path("inverse/obs.txt"), false);
    prompts.ExpectMessage("The run was not started");
    flow.Click("cmdRunInvSim");
    EXPECT_TRUE(OpenConsoles().isEmpty());
    EXPECT_EQ(folder.Read("inverse/obs.txt"), "60 5 1\n");
    EXPECT_TRUE(IsShown(kEditor));
}

TEST_F(CalibrationWindows, KeepRowsTypedForAnotherMeasuredFileUntilTheUserSavesOrClosesThem) {
    folder.Write("inverse/obs.txt", "60 1 1\n");
    const WindowDriver flow = Open(kFlow, "inverse/obs.txt");
    flow.Click("cmdEditMEASHYD");
    const WindowDriver editor = Window(kEditor);
    editor.Type("txtMeasHyd", "60, 1, 1\n120, 4, 1");
    prompts.ChooseFile(folder.Path(kHydrograph));
    // The dialog now names another file than the editor. The run uses the dialog's file and leaves
    // the unsaved rows alone.
    flow.Click("cmdBrowseMEASHYD");
    flow.Click("cmdRunInvSim");
    FinishConsole();
    EXPECT_EQ(CfgLine(8), "sample-hydrograph.txt");
    EXPECT_TRUE(IsShown(kEditor));

    prompts.ExpectMessage("The rows typed for \\inverse\\obs.txt are not saved");
    flow.Click("cmdEditMEASHYD");
    EXPECT_EQ(editor.Text("txtMeasHyd"), "60, 1, 1\n120, 4, 1");
    EXPECT_EQ(folder.Read("inverse/obs.txt"), "60 1 1\n");
    // The rows go to the file they were typed for, not to the one now named in the dialog.
    editor.Click("cmdSaveMeasH");
    EXPECT_THAT(folder.Read("inverse/obs.txt"), HasText(" 120  4  1"));

    // With nothing typed, the editor of another file goes, and Edit reads the file of the box.
    flow.Click("cmdRunInvSim");
    FinishConsole();
    EXPECT_FALSE(IsShown(kEditor));
    flow.Click("cmdEditMEASHYD");
    EXPECT_THAT(editor.Text("txtMeasHyd"), HasText(" 5059,  0,  1"));
}

TEST_F(CalibrationWindows, RunWithTheTypedValuesOfTheOpenEditors) {
    const WindowDriver flow = Open(kFlow);
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Type("txtfwidth", "20");
    flow.Click("cmdRunInvSim");
    // Read before the console is finished, since the calibrator needs the typed width in its input
    // from the start.
    EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 20\r\n"));
    EXPECT_EQ(Window("frmEditikw").Text("txtfwidth"), "20");
    FinishConsole();
}

TEST_F(CalibrationWindows, SaveNoEmptyTableOverMeasuredDataThatWasNotRead) {
    folder.Write("inverse/Untitled.txt", "60 1 1\n");
    const WindowDriver flow = Open(kFlow, "inverse/Untitled.txt");
    // Callers queue the prompts of the Edit click beforehand; the one for the save is added only
    // after that click, which keeps the order right.
    const auto editAndSave = [&] {
        flow.Click("cmdEditMEASHYD");
        prompts.ExpectMessage("needs a name");
        Window(kEditor).Click("cmdSaveExitMeasH");
        EXPECT_EQ(folder.Read("inverse/Untitled.txt"), "60 1 1\n");
    };
    // The name `Untitled.txt` makes Edit ask for a file even though one of that name exists. After
    // the cancel the table is empty, and saving it must not overwrite that file.
    prompts.CancelFile();
    prompts.ExpectMessage("Cancelling Open File");
    editAndSave();

    flow.Type("txtFileNameMeas", "*.txt");
    prompts.ExpectMessage("does not exist");
    editAndSave();
}

}  // namespace
}  // namespace lorven::test
