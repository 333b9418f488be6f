/*
 * Drives the set-up windows of the sensitivity, uncertainty and design analyses through their
 * menus and buttons, while projects and input files are closed, swapped or rewritten underneath
 * them. The tests check that a run uses the same base values that its window shows, or doesn't
 * start. Expected messages and answers are queued in `prompts` before the click or menu that
 * raises them, and the files live in the fixture's `folder`, which a loop has to restore before
 * its next pass.
 */
#include "platform/os/files.h"
#include "project/text_file.h"
#include "support/analysis_fixture.h"

namespace lorven::test {
namespace {

constexpr const char* kSourceArea = "frmSenKZParams";
constexpr const char* kStrip = "frmSenVFSParams";
constexpr const char* kUncertainStrip = "frmUncVFSparams";
/// The sample's soil conducts 1.2E-05 m/s, 4.32 cm/h; this one twice as much.
constexpr const char* kOtherConductivity = "2.4E-05";
// 2.4E-05 m/s times 360000 is 8.64 cm/h. The window's text has a leading space, which the fields
// read from a result file lack.
constexpr const char* kOtherBase = " 8.64";

class AnalysisSetups : public AnalysisTest {
protected:
    // Reads the file as it is at the call, so the replacement only takes effect while the file
    // still holds the sample's 1.2E-05.
    QByteArray OtherSoil() const {
        return folder.Read("inputs/sample.iso").replace("1.2E-05", kOtherConductivity);
    }

    /// Varies the conductivity from 4 to 5 cm/h by 1.
    void VaryConductivity() {
        Window(kStrip).Click("chkVKS");
        for (const auto& [box, text] : {std::pair{1, "4"}, {2, "5"}, {3, "1"}}) {
            Window(kStrip).Type(IndexedName("txtBaseVKS", box), text);
        }
    }

    // Leaves the value typed but unsaved in the soil editor; a caller that wants it in the file
    // has to press the editor's save button too. The project's editor must be open already, as the
    // soil editor is reached through it.
    void TypeConductivity(const QString& value) {
        Window("frmEditPrj").Click("cmdEditISO");
        Window("frmEditiso").Type("txtKs", value);
    }

    /// The base that the header of the result file names, and the one that its base row ran.
    std::pair<QString, QString> BasesOf(const QString& name) const {
        // Lines and fields count from 0: the header's base is the second field of the third line,
        // and the base row is the seventh line. A short or absent line yields empty strings, so a
        // broken result file fails the comparison and not the access.
        const QStringList lines = ReadLines(folder.Path(name));
        const auto field = [&](int line, int column) {
            return lines.value(line).split(' ', Qt::SkipEmptyParts).value(column);
        };
        return {field(2, 1), field(6, 1 + kSatConductivity)};
    }
};

// Covers three ways to end up without a project: the first file dialog is cancelled, the second is
// cancelled after the first project was chosen, and a chosen project names a soil file that is
// gone.
TEST_F(AnalysisSetups, LeaveNoWindowWithoutTheirProjects) {
    prompts.ExpectMessage("Please Open a Current KZ Project File");
    prompts.CancelFile();
    prompts.ExpectMessage(
        "You selected to run Sensitivity with KZ and LORV - You must select a KZ project");
    Menu("mnuSensParam");

    // The first project is answered here, so only the second dialog is cancelled; even so, no
    // window may stay visible.
    ExpectProjectQuestion("sample.lis");
    prompts.ExpectMessage("Please Open a Current Lorven Project File");
    prompts.CancelFile();
    prompts.ExpectMessage("Uncertainty with KZ and LORV - You must select a LORV project");
    Menu("mnuUncertKzLorv");
    EXPECT_TRUE(bench.Desk().VisibleWindows().isEmpty());

    // The project file itself is still there, so the first message names the input and the second
    // one refuses the analysis.
    RemoveFile(folder.Path("inputs/sample.iso"));
    ExpectProjectQuestion("sample.prj");
    prompts.ExpectMessage("sample.iso");
    prompts.ExpectMessage("Sensitivity with LORV - You must select a LORV project");
    Menu("mnuLorvSensParam");
    EXPECT_FALSE(IsLoaded(kStrip));
}

// Each of the two windows has a button that leads to the other. While the other is open, the
// button only brings it to the front, and no project question is queued for it.
TEST_F(AnalysisSetups, AskAgainOnlyForTheProjectOfAClosedWindow) {
    SetUpBothModels("mnuSensParam");
    Window(kStrip).Click("cmdSetKZ");
    EXPECT_EQ(bench.Desk().currentSubWindow()->objectName(), kSourceArea);

    // Only the strip's window goes, so only its project is asked for again. Answering with another
    // project than before shows that the answer is used and not the earlier choice.
    bench.Desk().Unload(kStrip);
    ExpectProjectQuestion("sample-wq.prj");
    Window(kSourceArea).Click("cmdSetVFS");
    EXPECT_EQ(Window(kStrip).Text("lblCurLorvenProj"), "sample-wq.prj");

    // Cancelling one window has to take the source area's window with it.
    Window(kStrip).Click("cmdCancel");
    EXPECT_TRUE(bench.Desk().VisibleWindows().isEmpty());
}

TEST_F(AnalysisSetups, ShowTheParticleDiameterAsItsCaptionStands) {
    for (const auto& [menu, window] :
         {std::pair{"mnuLorvSensParam", kStrip}, std::pair{"mnuUncertlorv", "frmUncVFSparams"}}) {
        SetUpFilterStrip(menu);
        const QWidget& tick = Window(window).Control("chkDp");
        EXPECT_EQ(Window(window).Text("chkDp"),
                  "Particle Class Diameter, dp (cm)  (-1 => Model Selects dp based on Soil Type)");
        // A tick box narrower than its size hint would cut off the long caption.
        EXPECT_GE(tick.width(), tick.sizeHint().width()) << window;
        // The whole window, its last column and buttons too, fits into the main window as it
        // starts.
        EXPECT_LE(bench.Desk().Find(window)->frameGeometry().right(),
                  bench.Desk().viewport()->width())
            << window;
        Window(window).Click("cmdCancel");
    }
}

// The window was set up for one project, and each step changes one thing about what is open: its
// name, its directory under the same name, and then the project directory alone. The empty lists
// stand for runs that write no result.
TEST_F(AnalysisSetups, NeverMixOneProjectsValuesWithAnothersFiles) {
    SetUpFilterStrip("mnuLorvSensParam");
    OpenPrj("sample-wq.prj");
    prompts.ExpectMessage("set up for sample.prj, but now sample-wq.prj is open");
    DoSimulations(kStrip, {});

    // Only a project of the project directory can be opened, which may since have changed.
    programFolder.AddSample();
    bench.ConfigValues.ProjDir = programFolder.Path();
    prompts.ChooseFile(programFolder.Path("sample.prj"));
    Menu("mnuOpen");
    // Put back before the run, so that the project that was opened is what differs, and not the
    // directory.
    bench.ConfigValues.ProjDir = folder.Path();
    prompts.ExpectMessage("but now another sample.prj is open");
    DoSimulations(kStrip, {});

    // Opens the original project again, which leaves the moved directory as the only difference.
    OpenPrj("sample.prj");
    bench.ConfigValues.ProjDir = programFolder.Path();
    prompts.ExpectMessage("The project directory: " + programFolder.Path());
    DoSimulations(kStrip, {});
}

// Four roads lead to the same new base, and after each the window, the header of the result file
// and the base row have to agree on 8.64.
TEST_F(AnalysisSetups, TheWindowTheHeaderAndTheRunsTakeTheBaseAsItsFileIsWhenTheRunStarts) {
    const std::function<void()> changes[] = {
        // Another program writes the file.
        [&] { folder.Write("inputs/sample.iso", OtherSoil()); },
        // The program's own editor saves it.
        [&] {
            TypeConductivity(kOtherConductivity);
            Window("frmEditiso").Click("cmdSaveExitiso");
        },
        // The editor holds it, and the run saves it first, without a question.
        [&] { TypeConductivity(kOtherConductivity); },
        // The project is closed, and its file is rewritten to name another soil.
        [&] {
            // The sample's own soil file stays unchanged on this road, so 8.64 can only come from
            // following the rewritten project to the other file.
            folder.Write("inputs/other.iso", OtherSoil());
            bench.Desk().Unload("frmEditPrj");
            folder.Write("sample.prj",
                         folder.Read("sample.prj").replace("sample.iso", "other.iso"));
        },
    };
    const QByteArray sample = folder.Read("sample.prj");
    const QByteArray soil = folder.Read("inputs/sample.iso");
    for (int road = 0; const auto& change : changes) {
        // Undoes the previous road: the files have to hold 1.2E-05 again before the set-up reads
        // them, or the change would change nothing.
        folder.Write("sample.prj", sample);
        folder.Write("inputs/sample.iso", soil);
        SetUpFilterStrip("mnuLorvSensParam");
        VaryConductivity();
        change();
        // What the user typed stays.
        DoSimulations(kStrip, {"output/vks.sen"});
        // Box 0 is the base and follows the file; box 1 holds the typed start of the range and
        // must not be overwritten.
        EXPECT_EQ(Window(kStrip).Text("txtBaseVKS(0)"), kOtherBase) << road;
        EXPECT_EQ(Window(kStrip).Text("txtBaseVKS(1)"), "4") << road;
        const auto [header, run] = BasesOf("output/vks.sen");
        EXPECT_EQ(header, "8.64") << road;
        EXPECT_EQ(run, "8.64") << road;
        Window(kStrip).Click("cmdCancel");
        ++road;
    }
}

TEST_F(AnalysisSetups, ShowTheChangedBaseBeforeAButtonActs) {
    SetUpFilterStrip("mnuUncertlorv");
    const WindowDriver setup = Window(kUncertainStrip);
    setup.Click("chkVKS");
    setup.Choose("cmbVKS", "Uniform");
    setup.Click("cmdSetVKS");
    Window("frmSetUniform").Type("txtMin", "1");
    // Written while the uniform dialog is still open with a typed minimum and an untouched
    // maximum, so that one stays and the other follows the file.
    folder.Write("inputs/sample.iso", OtherSoil());

    setup.Choose("cmbVKS", "Normal");
    // The button has to take in the new file before it opens the dialog, as the mean offered there
    // comes from the base.
    setup.Click("cmdSetVKS");
    EXPECT_EQ(setup.Text("txtBaseVKS"), kOtherBase);
    EXPECT_EQ(Window("frmsetNormal").Text("txtMean"), kOtherBase);
    // An open dialog offers the new base too, where the user hasn't typed over it.
    EXPECT_EQ(Window("frmSetUniform").Text("txtMin"), "1");
    EXPECT_EQ(Window("frmSetUniform").Text("txtMax"), kOtherBase);
}

// Ticking a row is the first thing the user does after the file changed, so the tick itself has to
// bring the new base in.
TEST_F(AnalysisSetups, ShowTheChangedBaseBeforeARowIsTicked) {
    const QByteArray soil = folder.Read("inputs/sample.iso");
    const struct {
        const char *Menu, *Window, *Base;
    } cases[] = {
        {"mnuLorvSensParam", kStrip, "txtBaseVKS(0)"},
        {"mnuUncertlorv", kUncertainStrip, "txtBaseVKS"},
    };
    for (const auto& [menu, window, base] : cases) {
        // The previous case left the other soil in the file; the set-up must start from the
        // sample's value.
        folder.Write("inputs/sample.iso", soil);
        SetUpFilterStrip(menu);
        folder.Write("inputs/sample.iso", OtherSoil());
        Window(window).Click("chkVKS");
        EXPECT_EQ(Window(window).Text(base), kOtherBase) << menu;
        // Taking in the new base must not lose the tick that set it off.
        EXPECT_TRUE(Window(window).IsChecked("chkVKS")) << menu;
        Window(window).Click("cmdCancel");
    }
}

TEST_F(AnalysisSetups, RunNothingWhenABaseFileChangesWhileTheResultFileIsChosen) {
    SetUpFilterStrip("mnuLorvSensParam");
    VaryConductivity();
    // The change falls between pressing the button and the start of the run, after the window was
    // last brought up to date.
    prompts.WhileFileDialogOpen([&] { folder.Write("inputs/sample.iso", OtherSoil()); });
    prompts.ExpectMessage(
        folder.Path("inputs/sample.iso") +
        " has changed while the result file was chosen, so the run was not started");
    DoSimulations(kStrip, {"output/vks.sen"});
    EXPECT_FALSE(folder.Has("output/vks.sen"));
    // The window shows the file as it is now, and the next run takes it so.
    EXPECT_EQ(Window(kStrip).Text("txtBaseVKS(0)"), kOtherBase);
    // No message is queued this time: the refusal was for that one run, and the window now agrees
    // with the file.
    DoSimulations(kStrip, {"output/vks.sen"});
    EXPECT_EQ(BasesOf("output/vks.sen"), std::pair(QString("8.64"), QString("8.64")));
}

TEST_F(AnalysisSetups, RunNothingWhenTheUserKeepsAFileThatTheirSaveWouldReplace) {
    SetUpFilterStrip("mnuLorvSensParam");
    VaryConductivity();
    TypeConductivity(kOtherConductivity);
    // Takes 1.2E-05 through 2.4E-05 to 3.6E-05, so the other program's value differs both from the
    // sample's and from the typed one, and the checks below can tell whose value survived.
    const QByteArray theirs = OtherSoil().replace(kOtherConductivity, "3.6E-05");
    folder.Write("inputs/sample.iso", theirs);
    // The question speaks of what the window shows, which comes to the front, and so does the
    // message.
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), false);
    prompts.ExpectMessage(QString("The run was not started, as what the window \"%1\" shows was "
                                  "not saved. Save or close that window, and run again.")
                              .arg(Window("frmEditiso").Caption().trimmed()));
    // The list is empty because the run stops at the declined question, before a result file is
    // chosen.
    DoSimulations(kStrip, {});
    EXPECT_FALSE(folder.Has("output/isoKSsens.sen"));
    // Neither side loses anything: the file keeps the other program's bytes, and the editor keeps
    // the typed value.
    EXPECT_EQ(folder.Read("inputs/sample.iso"), theirs);
    EXPECT_EQ(Window("frmEditiso").Text("txtKs"), kOtherConductivity);
    EXPECT_EQ(bench.Desk().currentSubWindow(), bench.Desk().Find("frmEditiso"));
}

TEST_F(AnalysisSetups, KeepAnOverlandFlowEditorThatHoldsTypedValuesAndRunThem) {
    OpenPrj("sample.prj");
    Window("frmEditPrj").Click("cmdEditKW");
    // Typed before the set-up opens and never saved by the test, so the run has to do the saving.
    Window("frmEditikw").Type("txtfwidth", "20");
    SetUpFilterStrip("mnuLorvSensParam");
    EXPECT_TRUE(IsShown("frmEditikw"));
    EXPECT_EQ(Window("frmEditikw").Text("txtfwidth"), "20");

    VaryConductivity();
    DoSimulations(kStrip, {"output/vks.sen"});
    // The value has to reach both the project's own file and the working copy that the run reads.
    // Matching the whole line keeps another number that contains 20 from passing.
    EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 20\r\n"));
    EXPECT_THAT(folder.Read("inputs/uncert.ikw"), HasText("\r\n 20\r\n"));
}

// Accepting another project directory has to close whatever set-up window is open, along with the
// projects, for each of the three analyses.
TEST_F(AnalysisSetups, GoWhenTheProjectDirectoryMoves) {
    programFolder.AddSample();
    for (const char* menu : {"mnuLorvSensParam", "mnuUncertlorv", "mnuSetVFSDesign"}) {
        // The design needs the source area's project too, and asks for it first.
        if (QString(menu) == "mnuSetVFSDesign") {
            ExpectProjectQuestion("sample.lis");
        }
        SetUpFilterStrip(menu);
        Menu("mnuChgIni");
        Window("frmSetIni").Type("txtProjDir", programFolder.Path());
        prompts.ExpectMessage("The open projects and the windows of their files were closed");
        Window("frmSetIni").Click("cmdAccept");
        EXPECT_TRUE(bench.Desk().VisibleWindows().isEmpty()) << menu;
        // The next pass opens its projects from the test's own folder again.
        bench.ConfigValues.ProjDir = folder.Path();
    }

    // A set-up window says so too when it goes alone, after its project was closed.
    SetUpFilterStrip("mnuLorvSensParam");
    // With the project's editor gone, the set-up window is all that is left to close, and the
    // message still has to come.
    bench.Desk().Unload("frmEditPrj");
    Menu("mnuChgIni");
    Window("frmSetIni").Type("txtProjDir", programFolder.Path());
    prompts.ExpectMessage("The open projects and the windows of their files were closed");
    Window("frmSetIni").Click("cmdAccept");
    EXPECT_FALSE(IsLoaded(kStrip));
}

}  // namespace
}  // namespace lorven::test
