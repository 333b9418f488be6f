/*
 * Starts the kz and lorv models from the editors, the menus and the run panel, and checks what a
 * run leaves in files and windows. A click on a run control saves pending edits and writes
 * tempbat.bat. Tests that compare this file read it before FinishConsole, and look for outputs
 * after it. File choices, answers and expected messages are queued in prompts ahead of the click
 * that uses them. Refused or failed starts are recognised by the absence of tempbat.bat.
 */
#include <QDir>
#include <QRegularExpression>

#include "support/analysis_fixture.h"
#include "support/consoles.h"

namespace lorven::test {
namespace {

class Launchers : public AnalysisTest {
protected:
    /// tempbat.bat with "D" for the project directory.
    QString CommandFile() const {
        // The folder's path is swapped for D so that the expected text holds wherever the fixture
        // puts its folder.
        return QString::fromLatin1(folder.Read("tempbat.bat")).replace(folder.Path(), "D");
    }
};

TEST_F(Launchers, TypedValuesOfTheFieldReachTheStripsSummary) {
    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    Window("frmEditKZ").Type("TextRainfall", "90");
    Window("frmEditKZ").Type("txtInputFile", "inputs\\wet.inp");
    // Neither typed value was saved by hand. The command line names just sample.lis, so the new
    // input name reaches the model through the project file, which the run has to save along with
    // the input.
    Window("frmEditKZPrj").Click("cmdRunProj");
    EXPECT_EQ(CommandFile(), "cd \"D/\"\r\n\"D/kz\" sample.lis\r\nPause\r\n");
    FinishConsole();
    EXPECT_FALSE(IsShown("frmEditKZ"));
    EXPECT_FALSE(bench.Kz.KzInputDirty || bench.Kz.KzProjectDirty());

    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_THAT(FinishConsole(), HasText("Wrote output\\sample.osp"));
    Window("frmEditPrj").Click("cmdViewOutputs");
    prompts.ChooseFile(folder.Path("output/sample.osp"));
    Window("frmOutText").Click("cmdViewSum");
    EXPECT_THAT(Window("frmOutText").Text("txtOut"), HasText(" 36 m3  = Total Rainfall on Filter"));
}

TEST_F(Launchers, TypedValuesOfTheStripAreSavedAndRun) {
    OpenLis("sample.lis");
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Type("txtfwidth", "20");
    Window("frmEditPrj").Click("cmdRunProj");
    // Read before FinishConsole, so it is the click that saved the value. In the file a number's
    // line starts with a space, while the box goes on showing 20 as it was typed.
    EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 20\r\n"));
    EXPECT_EQ(Window("frmEditikw").Text("txtfwidth"), "20");
    EXPECT_THAT(FinishConsole(), HasText("Wrote output\\sample.osp"));

    // The same for a Save of the project, and a file in the way is kept when the user says No.
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Type("txtfwidth", "30");
    Window("frmEditPrj").Click("cmdSavePRJ");
    EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 30\r\n"));

    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Type("txtIKWFile", "inputs\\sample.iso");
    // The flow editor now names the soil file as its own, so saving it would overwrite the soil
    // data. These bytes show that a No keeps them, and the editor stays open with its change.
    const QByteArray soil = folder.Read("inputs/sample.iso");
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), false);
    prompts.ExpectMessage("The run was not started");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_EQ(folder.Read("inputs/sample.iso"), soil);
    EXPECT_TRUE(IsShown("frmEditikw"));
}

// Three ways to start a run are tried with two widths, six rounds in all. The empty width leaves
// the box as it was loaded, so a run is seen both with and without a pending edit.
TEST_F(Launchers, TheOverlandFlowEditorsStayThroughARunShowingWhatWasSavedAndRun) {
    const auto openProject = [&] { OpenPrj("sample.prj"); };
    const struct {
        const char* Name;
        std::function<void()> SetUp;
        std::function<void()> Run;
    } roads[] = {
        {"Run This Project", openProject,
         [&] {
             Window("frmEditPrj").Click("cmdRunProj");
             FinishConsole();
         }},
        {"Execution", openProject,
         [&] {
             Menu("mnuExecCurrentProj");
             FinishConsole();
         }},
        {"the design",
         [&] {
             SetUpBothModels("mnuSetVFSDesign");
             Window("frmDesVFS").Click("OptDesStorm");
             Window("frmDesVFS").Type("txt2yr", "30");
             Window("frmDesVFS").Click("cmdShowVFS");
         },
         [&] {
             // Done is the run step of this road. Its result file is looked for at once, with no
             // console to finish.
             Window("frmDesVFS").Click("cmdDone");
             EXPECT_TRUE(folder.Has("output/DesignRes.csv"));
         }},
    };
    const QByteArray flow = folder.Read("inputs/sample.ikw");
    for (const auto& road : roads) {
        for (const char* width : {"", "20"}) {
            // A run saves into this file, so the original bytes go back before the project is
            // opened. Otherwise the 20 of one round would be the loaded width of the next.
            folder.Write("inputs/sample.ikw", flow);
            road.SetUp();
            Window("frmEditPrj").Click("cmdEditISO");
            Window("frmEditPrj").Click("cmdEditKW");
            Window("frmEditikw").Click("cmdEditSegProp");
            if (*width) {
                Window("frmEditikw").Type("txtfwidth", width);
            }
            // Taken before the run, as both the box and the file are compared with it afterwards.
            const QString shown = Window("frmEditikw").Text("txtfwidth");
            road.Run();
            for (const char* editor : {"frmEditikw", "frmEditSegProp", "frmEditiso"}) {
                EXPECT_TRUE(IsShown(editor)) << road.Name << ", " << editor;
            }
            EXPECT_EQ(Window("frmEditikw").Text("txtfwidth"), shown) << road.Name;
            // A loaded text may bring its leading space along and a typed one has none, so the
            // text is trimmed and one space put back: " 20" and "20" both look for a line " 20".
            EXPECT_THAT(folder.Read("inputs/sample.ikw"),
                        HasText("\r\n " + shown.trimmed().toLatin1() + "\r\n"))
                << road.Name;
            // The next round must open its editors anew, or windows left from this one would
            // satisfy the IsShown checks.
            bench.Desk().UnloadAll();
        }
    }
}

TEST_F(Launchers, ARunRedrawsTheViewersOfItsOutputsAndPutsAwayTheirCharts) {
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdRunProj");
    FinishConsole();
    prompts.ChooseFile(folder.Path("output/sample.osp"));
    Menu("mnuPlotHydro");
    Window("frmEditPrj").Click("cmdViewOutputs");
    prompts.ChooseFile(folder.Path("output/sample.osp"));
    Window("frmOutText").Click("cmdViewSum");
    Menu("mnuKZOutViewer");
    // The strip's run doesn't write this file, so its viewer is the control: it must show the same
    // text after the run.
    folder.Write("output/sample.out", "an earlier source-area run");
    prompts.ChooseFile(folder.Path("output/sample.out"));
    Window("frmOutput").Click("cmdViewOut");

    // The strip's run writes the summary again, and the console shows the new one.
    folder.Write("output/sample.osp", "a summary that the run replaces");
    Window("frmEditPrj").Click("cmdRunProj");
    // The planted text is on screen as soon as the click returns, so the viewer has reread its
    // file by then. FinishConsole then has to bring the summary that the run wrote.
    EXPECT_THAT(Window("frmOutText").Text("txtOut"), HasText("that the run replaces"));
    FinishConsole();
    EXPECT_THAT(Window("frmOutText").Text("txtOut"), HasText("m3  = Total Rainfall on Filter"));
    EXPECT_FALSE(IsLoaded("frmPlotHydro") || IsLoaded("frmPlotSed"));
    EXPECT_EQ(Window("frmOutput").Text("txtOut"), "an earlier source-area run\n");

    Window("frmEditPrj").Click("cmdViewOutputs");
    // View Outputs empties the viewer. With no file on show, the next run must not fill it again.
    EXPECT_EQ(Window("frmOutText").Text("txtOut"), "");
    Window("frmEditPrj").Click("cmdRunProj");
    FinishConsole();
    EXPECT_EQ(Window("frmOutText").Text("txtOut"), "");
}

TEST_F(Launchers, AnEditorWhoseFileTheFieldsRunWritesIsPutAway) {
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditIRO");
    Window("frmEditiro").Type("txtSwidth", "12");
    Window("frmEditiro").Click("cmdSaveiro");
    // A save from the editor itself changes the file too, but must not put the editor away.
    EXPECT_TRUE(IsShown("frmEditiro"));
    Window("frmEditPrj").Click("cmdEditISO");

    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    Window("frmEditKZPrj").Click("cmdRunProj");
    FinishConsole();
    // The field's run wrote the iro file, so the editor with 12 in it was out of date. The soil
    // editor and the field's own input editor show files that this run left alone. Opened again,
    // the iro editor reads the new file and the 12 is gone.
    EXPECT_FALSE(IsShown("frmEditiro"));
    EXPECT_TRUE(IsShown("frmEditiso") && IsShown("frmEditKZ"));
    Window("frmEditPrj").Click("cmdEditIRO");
    EXPECT_NE(Window("frmEditiro").Text("txtSwidth"), "12");

    // Written by another program: seen at the user's next step.
    folder.Write("inputs/sample.inp", folder.Read("inputs/sample.inp").replace(" 80 ", " 85 "));
    Window("frmEditKZPrj").Click("cmdViewOutputs");
    EXPECT_FALSE(IsShown("frmEditKZ"));
}

TEST_F(Launchers, AFailedSaveStartsNothingAndKeepsTheChangeMarked) {
    OpenPrj("sample.prj");
    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    // No folder "gone" was made, so the input can't be written. The flag must stay set, or the
    // typed name would count as saved.
    Window("frmEditKZ").Type("txtInputFile", "gone\\a.inp");
    prompts.ExpectMessage("SaveFileInp: Can't open file: ");
    Menu("mnuKZExecCurrent");
    EXPECT_TRUE(bench.Kz.KzInputDirty);

    // A folder is in the way of the project file.
    QDir().mkpath(folder.Path("taken.prj"));
    Window("frmEditPrj").Type("txtProjName", "taken.prj");
    prompts.ExpectMessage("SaveFilePrj: Can't open file: ");
    Menu("mnuExecCurrentProj");
    EXPECT_FALSE(folder.Has("tempbat.bat"));
    EXPECT_TRUE(OpenConsoles().isEmpty());
}

TEST_F(Launchers, ACopySavedElsewhereLeavesTheChangesToBeSavedByTheRun) {
    OpenLis("sample.lis");
    // The run reads sample.lis from disk. Output under the new name therefore appears only if
    // saving a copy in another folder left the project marked as changed, so that the run saved it
    // in place.
    Window("frmEditKZPrj").Type("txtOUTFile", "output\\renamed.out");
    prompts.ChooseFile(programFolder.Path("sample.lis"));
    Menu("mnuSaveKZprj");
    Menu("mnuKZExecCurrent");
    FinishConsole();
    EXPECT_TRUE(folder.Has("output/renamed.out"));
}

TEST_F(Launchers, ThePanelRunsNoPlaceholderAndNoOversizedProject) {
    Menu("mnuOpenExec");
    prompts.ExpectMessage("There is no Current Project");
    Window("frmExec").Click("cmdCurrent");
    // One byte more than 65000, the largest size that the viewers show.
    prompts.ChooseFile(folder.Write("big.prj", QByteArray(65001, ' ')));
    Window("frmExec").Click("cmdSingle");
    EXPECT_FALSE(folder.Has("tempbat.bat"));

    // The command interpreter would split the line at a bare & and at the spaces, so this name has
    // to be quoted. sample.lis needs no quotes and gets none.
    prompts.ChooseFile(folder.Write("a & b.prj", folder.Read("sample.prj")));
    Window("frmExec").Click("cmdSingle");
    EXPECT_EQ(CommandFile(), "cd \"D/\"\r\n\"D/lorv\" \"a & b.prj\"\r\nPause\r\n");
    FinishConsole();
    EXPECT_TRUE(folder.Has("output/sample.osp"));
}

TEST_F(Launchers, ABatchHoldsOneToTwentyFiveProjects) {
    const struct {
        const char* MenuItem;
        QStringList Projects;
        const char* Lines;
    } cases[] = {
        {"mnuExecKZBatch", {"sample.lis"}, "\"D/kz\" sample.lis\r\nPause\r\n"},
        {"mnuExecKZBatch",
         {"sample.lis", "b.lis"},
         "cd \"D/\"\r\n\"D/kz\" sample.lis\r\n\"D/kz\" b.lis\r\nPause\r\n"},
        {"mnuExecProjBatch",
         {"sample-wq.prj", "sample.prj"},
         "cd \"D/\"\r\n\"D/lorv\" sample-wq.prj\r\n\"D/lorv\" sample.prj\r\nPause\r\n"
         "Del \"D/tempbat.bat\"\r\n"},
    };
    // Taken by value because replaceInStrings changes the list in place. The pattern ^ matches the
    // empty start of a name, so "b.lis" becomes the folder's path, a slash and "b.lis".
    for (auto [menuItem, projects, lines] : cases) {
        prompts.ChooseFiles(
            projects.replaceInStrings(QRegularExpression("^"), folder.Path() + '/'));
        Menu(menuItem);
        EXPECT_EQ(CommandFile(), lines);
        FinishConsole();
    }
    EXPECT_TRUE(folder.Has("output/sample-wq.owq"));

    prompts.ChooseFiles(QStringList(26, folder.Path("sample.prj")));
    prompts.ExpectMessage("at most 25");
    Menu("mnuExecProjBatch");
    // The last batch above ended by deleting its command file, so a tempbat.bat found here could
    // come only from the batch of 26.
    EXPECT_FALSE(folder.Has("tempbat.bat"));
}

}  // namespace
}  // namespace lorven::test
