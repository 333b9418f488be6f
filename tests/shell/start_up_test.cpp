/*
 * Drives the editor from its first start to its exit and checks what a user would see in its
 * windows, messages and files. One group of tests builds a Program over a temporary folder and
 * lays out configuration and project files before calling Start. The Shell tests begin with a
 * running workbench and act through menus and named windows. In both, messages and file choices
 * are queued in the prompts before the step that raises them. The last test runs the built
 * executable under a virtual display.
 */
#include <QFileSystemModel>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "shell/system_info.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

// The cases fix the reading rules. Blanks before and after the key and after the equals sign go,
// but one at the end of the value stays. With one more leading blank than in the second case the
// line is ignored, as is a key in capitals. A line without an equals sign is its own value. Of two
// equal keys the later wins, and it is cut at its first equals sign only, so b=c survives.
TEST(Configuration, TakesLinesAsPeopleWriteThem) {
    const struct {
        const char* Line;
        AppConfig Expected;
    } cases[] = {
        {"  projdir = C:\\Work ", {.ProjDir = "C:\\Work "}},
        {"        projdir=a", {.ProjDir = "a"}},
        {"         projdir=a", {}},
        {"PROJDIR=a", {}},
        {"\xEF\xBB\xBF        projdir=a\x1A", {.ProjDir = "a"}},
        {"projdir", {.ProjDir = "projdir"}},
        {"email=myaddress", {.Email = "myaddress"}},
        {"reguser=a\nreguser=b=c", {.RegUser = "b=c"}},
    };
    const TestFolder folder;
    for (const auto& [line, expected] : cases) {
        EXPECT_TRUE(Misc1::ReadConfigFile(folder.Write("a.cfg", line)) == expected) << line;
    }
}

TEST(SystemInfo, StartsTheToolOfTheSecondPlaceOrSaysThatThereIsNone) {
    const TestFolder folder;
    // Knows only the value MSINFO, and answers with a folder instead of a file. Any other value
    // counts as absent, so StartSysInfo has to go on to this one and add the tool's name itself.
    const auto secondPlace = [&](RegistryRoot, const QString&, const QString& value) {
        return value == "MSINFO" ? std::optional(folder.Path()) : std::nullopt;
    };
    EXPECT_EQ(ErrorOf([&] { StartSysInfo(secondPlace); }),
              "System Information Is Unavailable At This Time");

    // $0 is the script's own path, so it leaves MSINFO32.EXE.ran beside itself as proof that it
    // ran.
    folder.WriteScript("MSINFO32.EXE", "touch \"$0.ran\"");
    StartSysInfo(secondPlace);
    EXPECT_TRUE(QTest::qWaitFor([&] { return folder.Has("MSINFO32.EXE.ran"); }, 60000));
}

class StartUp : public testing::Test {
protected:
    WindowDriver Window(const QString& name) {
        return WindowDriver(*program.Bench().Desk().Find(name));
    }
    bool IsLoaded(const QString& name) { return program.Bench().Desk().Find(name) != nullptr; }

    // Declared in this order because program takes the folder's path and the prompts when it is
    // built, and so has to come last and be destroyed first.
    TestFolder folder;
    ScriptedPrompts prompts;
    Program program{folder.Path(), prompts};
};

TEST_F(StartUp, AsksForAMissingConfigurationAndKeepsAskingUntilItIsSaved) {
    program.Start();
    EXPECT_EQ(program.Bench().Main().windowTitle(), "Lorven Windows Editor (v 1. 0. 0)");
    const WindowDriver setup = Window("frmSetIni");
    EXPECT_EQ(setup.Text("txtProjDir"), folder.Path());
    setup.Type("txtUserName", "Ann");
    setup.Type("txtDum3", "");
    setup.Type("txtProjDir", "/data/strips");
    setup.Click("chkDebugOpt");
    // Written while the form is open, so that the failed save below has something to lose.
    folder.Write("lorven-w.cfg", "reguser=Another user\r\n");
    {
        // Lives only to the end of the block, so the second click on cmdAccept finds room to save.
        const FullDisk full;
        prompts.ExpectMessage("lorven-w.cfg");
        setup.Click("cmdAccept");
    }
    EXPECT_EQ(folder.Read("lorven-w.cfg"), "reguser=Another user\r\n");
    setup.Click("cmdAccept");

    EXPECT_FALSE(IsLoaded("frmSetIni"));
    EXPECT_TRUE(program.Bench().State.DebugMode);
    // Neither the affiliation nor the address was typed in this test, so the form supplies them.
    // The other user's line is replaced, not added to.
    EXPECT_EQ(folder.Read("lorven-w.cfg"),
              CrLf({"projdir=/data/strips", "reguser=Ann", "affliation=Misc U",
                    "address=Wherever, Iwork", "email=", "associate=0"}));
}

TEST_F(StartUp, WarnsOfAnEmptyInstallationAndDropsTheSplashByItself) {
    folder.Write("lorven-w.cfg", "projdir=No Install\r\n");
    prompts.ExpectMessage("No valid initial information found");
    program.Start();
    EXPECT_FALSE(IsLoaded("frmSetIni"));
    EXPECT_EQ(Window("frmSplash").Text("lblVersion"), "Version 1.0.0");
    // No key is sent. qWaitFor keeps the event loop running so that the splash can close by
    // itself, and returns as soon as it has.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !IsLoaded("frmSplash"); }, 60000));
}

TEST_F(StartUp, OpensTheProjectOnTheCommandLineAndDropsTheSplashOnAKey) {
    Misc1::WriteConfigFile(folder.Path("lorven-w.cfg"), {.ProjDir = folder.Path()});
    program.Start({folder.Write("a.prj", "ikw=right.ikw\r\n")});
    EXPECT_EQ(Window("frmEditPrj").Caption(), "lorv Project: a.prj");
    EXPECT_EQ(Window("frmEditPrj").Text("txtOverLandFile"), "right.ikw  ");

    QTest::keyClick(program.Bench().Desk().Find("frmSplash"), 'x');
    EXPECT_FALSE(IsLoaded("frmSplash"));
}

// Files called right belong to the project directory and those called wrong to other folders, so
// the input file shows which project was read. From the start folder inputs, ../a.prj leads up to
// the right one. A bare a.prj is found in inputs first and refused, while b.prj is missing there
// and is taken from the project directory. c.prj is in neither, so its message is that of a file
// that can't be opened.
TEST(CommandLine, TakesAPathFromWhereTheProgramStartedAndOnlyAProjectOfTheProjectDirectory) {
    const TestFolder folder;
    Misc1::WriteConfigFile(folder.Path("lorven-w.cfg"), {.ProjDir = folder.Path()});
    folder.Write("b.lis", "inp=right.inp\r\n");
    for (const char* name : {"a.prj", "a.lis"}) {
        folder.Write(name, "ikw=right.ikw\r\ninp=right.inp\r\n");
        folder.Write(QString("inputs/") + name, "ikw=wrong.ikw\r\ninp=wrong.inp\r\n");
    }
    folder.Write("other folder/a.prj", "ikw=wrong.ikw\r\n");
    const QString start = folder.Path("inputs");
    const auto refusal = [&](const QString& folderOfIt) {
        return QString("Their folder: %1\nThe project directory: %2\n")
            .arg(folderOfIt, folder.Path());
    };
    folder.Write("b.prj", "ikw=right.ikw\r\n");
    const struct {
        QString Argument;
        bool Opens;
        QString Message;
    } cases[] = {
        {folder.Path("a.prj"), true, {}},
        {'"' + folder.Path("a.prj") + '"', true, {}},
        {"../a.prj", true, {}},
        {"../a.lis", true, {}},
        // A bare name that the start folder lacks is the project directory's.
        {"b.lis", true, {}},
        {"b.prj", true, {}},
        {"\"b.prj\"", true, {}},
        {"a.prj", false, refusal(start)},
        {"a.lis", false, refusal(start)},
        {folder.Path("other folder/a.prj"), false, refusal(folder.Path("other folder"))},
        {"c.prj", false, "OpenFilePrj: Can't open file: c.prj"},
        {"\"" + folder.Path("c.prj") + '"', false, "OpenFilePrj: Can't open file: c.prj"},
    };
    for (const auto& [argument, opens, message] : cases) {
        ScriptedPrompts prompts;
        Program program(folder.Path(), prompts, start);
        if (!opens) {
            prompts.ExpectMessage(message);
        }
        // Where it is now doesn't matter.
        SetCurrentFolder(SplitPath(folder.Write("other folder/deeper/x", "")).Directory);
        // Relative arguments must still count from inputs, which was handed over on construction,
        // although the process now stands in other folder/deeper.
        program.Start({argument});
        const Workbench& bench = program.Bench();
        // True only for unquoted .lis arguments, so a case with a quoted one would be looked up in
        // the strip project.
        const bool isLis = argument.endsWith(".lis");
        const OpenProject& project =
            isLis ? static_cast<const OpenProject&>(bench.Kz) : bench.Strip;
        const QString input = isLis ? bench.Kz.Files().Inp : bench.Strip.Files().Ikw;
        EXPECT_EQ(project.IsNamed(), opens) << argument.toStdString();
        EXPECT_EQ(input.startsWith("right"), opens) << argument.toStdString();
    }
}

using Shell = WindowTest;

TEST_F(Shell, OptionsShowTheConfigurationAndTakeAPickedFolder) {
    // Set beforehand because accepting the form without a click on its check box has to end debug
    // mode.
    bench.State.DebugMode = true;
    // Where the last file dialog ended.
    SetCurrentFolder(folder.Path("output"));
    Menu("mnuChgIni");
    const WindowDriver setup = Window("frmSetIni");
    EXPECT_EQ(setup.Text("txtProjDir"), folder.Path());
    setup.Click("cmdSetDir");
    EXPECT_EQ(Window("frmSetDir").Text("txtCurDir"), folder.Path());
    auto& list = Window("frmSetDir").Control<QTreeView>("dirKZProj");
    list.setCurrentIndex(
        static_cast<QFileSystemModel*>(list.model())->index(folder.Path("inputs")));
    Window("frmSetDir").Click("cmdOK");
    EXPECT_EQ(setup.Text("txtProjDir"), folder.Path("inputs"));
    EXPECT_EQ(bench.ProjectDir(), folder.Path());
    setup.Click("cmdAccept");
    EXPECT_EQ(bench.ProjectDir(), folder.Path("inputs"));
    EXPECT_FALSE(bench.State.DebugMode);
}

// Capitals and a trailing slash with blanks both name the directory that is already in use, so the
// open project must survive cmdAccept.
TEST_F(Shell, OptionsTakeAnySpellingOfTheProjectDirectoryForItself) {
    folder.AddSample();
    OpenPrj("sample.prj");
    for (const QString& spelling : {folder.Path().toUpper(), folder.Path() + "/  "}) {
        SCOPED_TRACE(spelling.toStdString());
        bench.ConfigValues.ProjDir = spelling;
        Menu("mnuChgIni");
        Window("frmSetIni").Click("cmdSetDir");
        EXPECT_EQ(Window("frmSetDir").Text("txtCurDir"), folder.Path());
        Window("frmSetDir").Click("cmdCancel");
        Window("frmSetIni").Click("cmdAccept");
        EXPECT_TRUE(IsShown("frmEditPrj"));
    }
}

// A folder picked again keeps kCurrentFolder as its stored text, even when reached through a link,
// and the project stays open. Only a different folder is stored by its path, and then the project
// closes.
TEST_F(Shell, OptionsKeepTheSpellingOfAFolderPickedAgainAndTakeAnother) {
    folder.AddSample();
    // A link inside the folder that leads back to the folder, so its path differs but its target
    // doesn't.
    QFile::link(folder.Path(), folder.Path("link"));
    const struct {
        QString Picked, Stored;
    } cases[] = {
        {folder.Path(), kCurrentFolder},
        {folder.Path("link"), kCurrentFolder},
        {folder.Path("inputs"), folder.Path("inputs")},
    };
    for (const auto& [picked, stored] : cases) {
        SCOPED_TRACE(picked.toStdString());
        bench.ConfigValues.ProjDir = kCurrentFolder;
        OpenPrj("sample.prj");
        Menu("mnuChgIni");
        Window("frmSetIni").Click("cmdSetDir");
        auto& list = Window("frmSetDir").Control<QTreeView>("dirKZProj");
        list.setCurrentIndex(static_cast<QFileSystemModel*>(list.model())->index(picked));
        Window("frmSetDir").Click("cmdOK");
        EXPECT_EQ(Window("frmSetIni").Text("txtProjDir"), stored);
        const bool moved = stored != kCurrentFolder;
        if (moved) {
            prompts.ExpectMessage("The open projects and the windows of their files were closed");
        }
        Window("frmSetIni").Click("cmdAccept");
        EXPECT_EQ(bench.ConfigValues.ProjDir, stored);
        EXPECT_EQ(IsShown("frmEditPrj"), !moved);
        if (!moved) {
            EXPECT_EQ(Window("frmEditPrj").Text("txtWorkingDir"), kCurrentFolder);
        }
    }
}

TEST_F(Shell, OptionsCloseTheWindowsOfThePreviousProjectDirectoryAndNameThem) {
    folder.AddSample();
    // mnuInvFlow asks for two files in a row, so each message is queued with its answer, in the
    // order of the questions.
    prompts.ExpectMessage("Please Open a Current Lorven Project File");
    prompts.ChooseFile(folder.Path("sample.prj"));
    prompts.ExpectMessage("Please open the file with the measured data");
    prompts.ChooseFile(folder.Path("inverse/sample-hydrograph.txt"));
    Menu("mnuInvFlow");
    Window("frmInvFlow").Click("cmdAdvSet");
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Click("cmdEditSegProp");
    Window("frmEditSegProp").Click("cmdViewSeg");
    prompts.ChooseFile(folder.Write("output/sample.osp", "10 kg = Mass Sediment Input"));
    prompts.ExpectMessage("Sediment Out, Sediment Retained");
    Menu("mnuPlotHydro");
    Window("frmPlotSed").Click("cmdEditPlot");
    Window("frmPlotHydro").Click("cmdPrintPlot");
    Menu("mnuOutView");
    prompts.ChooseFile(folder.Path("output/sample.osp"));
    Window("frmOutText").Click("cmdViewSum");
    // Neither shows a file of the project directory.
    Menu("mnuKZOutViewer");
    prompts.ChooseFile(programFolder.Write("rain.irn", folder.Read("inputs/sample.irn")));
    Menu("mnupltKZhyet");

    Menu("mnuChgIni");
    Window("frmSetIni").Type("txtProjDir", programFolder.Path());
    // The message names the old directory and then the titles of the closed windows in a fixed
    // order, so a changed title or another window opened in the steps above has to be entered here
    // too.
    prompts.ExpectMessage(
        "directory:\n" + folder.Path() +
        "\nClosed: \"lorv Project: sample.prj\", \"Inverse Calibration Hydrograph\", "
        "\"Advanced Settings\", \"lorv Editing: " +
        folder.Path("inputs/sample.ikw") +
        "\", \"Slope and Roughness Factors\", \"Segment Property Plot\", "
        "\"Summary File: sample.osp\", \"Chart Parameters\", \"Print Preview\", "
        "\"Output Viewer\".\nOpen a project");
    Window("frmSetIni").Click("cmdAccept");
    for (const char* gone : {"frmInvFlow", "frmAdvSetInv", "frmpltseg", "frmPlotHydro",
                             "frmPlotSed", "frmEditChart", "frmPrintPrev", "frmOutText"}) {
        EXPECT_FALSE(IsLoaded(gone)) << gone;
    }
    EXPECT_TRUE(IsShown("frmOutput"));
    EXPECT_TRUE(IsShown("frmplthyet"));
}

TEST_F(Shell, WindowMenuListsTheVisibleWindowsAndAboutClosesOnEscape) {
    Menu("mnuNewKZProj");
    Menu("mnuAbout");
    QMenu* menu = QMenu::menuInAction(&bench.Main().Action("mnuWindow"));
    // Sent by hand in place of opening the menu, since the entries are counted right after.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().first()->trigger();
    // About was opened last, so it takes the menu entry to make the project window current.
    EXPECT_EQ(bench.Desk().currentSubWindow()->objectName(), "frmEditKZPrj");

    prompts.ExpectMessage("System Information Is Unavailable");
    Window("frmAbout").Click("cmdSysInfo");
    QTest::keyClick(&Window("frmAbout").Control("cmdOK"), Qt::Key_Escape);
    EXPECT_FALSE(IsLoaded("frmAbout"));
}

TEST_F(Shell, EndsWithoutACrashWhileSeveralWindowsAreMaximized) {
    for (const char* item : {"mnuNew", "mnuOpenExec", "mnuNewKZProj"}) {
        Menu(item);
    }
    for (const char* name : {"frmEditPrj", "frmEditKZPrj", "frmExec"}) {
        bench.Desk().Find(name)->showMaximized();
    }
    EXPECT_TRUE(bench.Main().close());
}

TEST_F(Shell, GlobalAnalysesStartTheirProgramOrNameIt) {
    prompts.ExpectMessage("The program Quorvane.exe is missing. It belongs in the folder " +
                          folder.Path() + ".");
    Menu("mnuGlobalSen");
    // The script uses a relative name, so the mark lands in the project directory only if the
    // program is started there.
    folder.WriteScript("Quorvane.exe", "touch started");
    Menu("mnuGlobalUnc");
    EXPECT_TRUE(WaitUntil([this] { return folder.Has("started"); }));
}

TEST_F(Shell, EveryHelpContextHasItsOwnTopic) {
    // A set keeps equal texts once, so two contexts that lead to the same topic would leave fewer
    // than 15 entries.
    QSet<QString> topics;
    for (const int context : {1, 3, 4, 5, 6, 7, 8, 9, 20, 21, 33, 34, 35, 40, 50}) {
        EXPECT_EQ(ErrorOf([&] { bench.Desk().ShowHelp(context); }), "");
        topics << bench.Desk().findChild<QTextBrowser*>("help")->toPlainText();
    }
    EXPECT_EQ(topics.size(), 15);

    RemoveFile(programFolder.Path("lorven-w.hlp"));
    prompts.ExpectMessage("lorven-w.hlp");
    Menu("mnuHelpUsing");
}

TEST(RealProgram, RunsTheSampleAndExitsUnderARealDisplay) {
    const TestFolder folder;
    folder.AddSample();
    QFile::copy(BuiltFile("lorven-w"), folder.Path("lorven-w"));
    Misc1::WriteConfigFile(folder.Path("lorven-w.cfg"), {.ProjDir = folder.Path()});
    // The script waits for the window, then repeats the menu keys until the sample's report has
    // content. After that it sends the keys for leaving until kill -0 finds no process. The
    // closing wait hands on the editor's exit code as the script's own, for the check below.
    const QString script = folder.WriteScript("user", R"(
        QT_QPA_PLATFORM=xcb ./lorven-w sample.prj &
        window=$(xdotool search --sync --onlyvisible --name 'Lorven Windows Editor')
        press() { xdotool windowfocus --sync "$window" sleep 0.3 key --delay 200 "$@"; }
        until [ -s output/sample.osp ]; do press Escape Escape alt+v e Return sleep 1; done
        while kill -0 $! 2>/dev/null; do press alt+f e sleep 1 2>/dev/null; done
        wait $!)");

    QProcess user;
    user.setWorkingDirectory(folder.Path());
    user.setProcessChannelMode(QProcess::ForwardedChannels);
    // timeout ends a hung run after 90 seconds, within the 120 that the test waits, so a hang
    // shows as a bad exit code.
    user.start("xvfb-run", {"--auto-servernum", "timeout", "90", script});
    ASSERT_TRUE(user.waitForFinished(120000));
    EXPECT_EQ(user.exitCode(), 0);
    EXPECT_THAT(folder.Read("output/sample.osp"), HasText("Summary of Buffer"));
}

}  // namespace
}  // namespace lorven::test
