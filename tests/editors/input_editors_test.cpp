/*
 * Drives the input editors of both projects: a test opens one from its project window, types into
 * boxes by name, saves, and checks the file, the project's boxes and the caption. `kEditors` feeds
 * the tests that treat seven of these editors alike; the others take one rule each, such as how
 * names are kept, which values are refused and what happens to a file that was not read whole.
 * Expected prompts are queued before the step that raises them, which can be the opening of an
 * editor.
 */
#include <QTest>

#include "analysis/windows/base_projects.h"
#include "platform/os/files.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

// One row for each editor that opens from frmEditPrj, so that the same steps can be run on all of
// them.
struct Editor {
    const char* EditButton;
    const char* Window;
    // Relative to the test folder. The failed-save test also looks for this text in the error
    // message.
    const char* File;
    const char* SaveAndClose;
    /// The boxes in the order in which the file holds their values.
    QStringList Boxes;
    /// How the file shows the values 1, 2, 3 and so on.
    const char* Written;
};

// The boxes get 1, 2, 3 and so on, so a swapped pair shows up as numbers out of order. Some
// numbers in `Written` come from no listed box: the 8 that opens the third line of the .ikw, the
// 37 before Nrain, the 121 before the third .iro value, and the first 1 of the .iwq, which by its
// legend selects Koc.
const std::array kEditors = {
    Editor{"cmdEditKW",
           "frmEditikw",
           "inputs/sample-wq.ikw",
           "cmdSaveExitikw",
           {"txtTitle", "txtfwidth", "txtn", "txtthetaw", "txtcr", "txtmaxiter", "txtnpol",
            "txtielout", "txtkpg"},
           "1\r\n 2\r\n 8   3   4   5   6   7   8   9\r\n"},
    Editor{"cmdEditISO",
           "frmEditiso",
           "inputs/sample.iso",
           "cmdSaveExitiso",
           {"txtKs", "txtSav", "txtThetaS", "txtThetaI", "TxtSm", "txtSChk"},
           "  1   2   3   4   5   6\r\n"},
    Editor{"cmdEditIGR",
           "frmEditigr",
           "inputs/sample.igr",
           "cmdSaveExitigr",
           {"txtSS", "txtVN", "txtH", "txtVn2", "txtICO"},
           " 1   2   3   4   5\r\n"},
    Editor{"cmdEditISD",
           "frmEditisd",
           "inputs/sample.isd",
           "cmdSaveExitisd",
           {"txtNpart", "txtCoarse", "txtCI", "txtPOR", "txtDP", "txtSG"},
           "   1   2   3   4     Npart, Coarse, Ci(g/cm3), Por\r\n   5   6 "},
    Editor{"cmdEditIRN",
           "frmEditIrn",
           "inputs/sample.irn",
           "cmdSaveExitirn",
           {"txtRpeak"},
           "   37  1       Nrain"},
    Editor{"cmdEditIRO",
           "frmEditiro",
           "inputs/sample.iro",
           "cmdSaveExitiro",
           {"txtSwidth", "txtSlength", "txtBcropeak"},
           "  1  2       Swidth(m), Slength(m)\r\n   121  3  "},
    Editor{"cmdEditIWQ",
           "frmEditIwqTalso",
           "inputs/sample-wq.iwq",
           "cmdSaveExitiwq",
           {"txtKOCPest", "txtOCPest", "txtClayPest"},
           "1       1      2      ; Kd proc.:0= Kd(L/Kg); 1=Koc (Koc L/Kg),%OC)\r\n 3 "},
};

class InputEditors : public WindowTest {
protected:
    InputEditors() {
        folder.AddSample();
        // This project names sample-wq files for the strip and the water quality but shares the
        // other inputs with sample.prj, which is why the paths in `kEditors` differ.
        OpenPrj("sample-wq.prj");
    }

    WindowDriver Project() const { return Window("frmEditPrj"); }
    // The click comes first because it opens the window that is then looked up. Opening reads the
    // file and may raise a message, so a test that expects one queues it before this call.
    WindowDriver Edit(const QString& button, const QString& window) const {
        Project().Click(button);
        return Window(window);
    }
};

TEST_F(InputEditors, SavingUnchangedKeepsTheFileAndEachBoxReachesItsPlace) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.Window);
        const QByteArray before = folder.Read(editor.File);
        // The first pass saves without typing. Any byte that reading and writing do not carry
        // over, such as a blank or a line end, fails the comparison below.
        Edit(editor.EditButton, editor.Window).Click(editor.SaveAndClose);
        EXPECT_FALSE(IsShown(editor.Window));
        EXPECT_EQ(folder.Read(editor.File), before);

        const WindowDriver window = Edit(editor.EditButton, editor.Window);
        for (int i = 0; i < editor.Boxes.size(); ++i) {
            // The number typed is the place in the list plus one: the first box gets 1, as
            // `Written` expects.
            window.Type(editor.Boxes[i], QString::number(i + 1));
        }
        window.Click(editor.SaveAndClose);
        EXPECT_THAT(folder.Read(editor.File), HasText(editor.Written));
    }
}

TEST_F(InputEditors, AFailedSaveNamesTheFileAndLeavesItWholeAndTheWindowOpen) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.Window);
        const QByteArray before = folder.Read(editor.File);
        const WindowDriver window = Edit(editor.EditButton, editor.Window);
        // Declared after the editor has read its file, so the disk is full for the save and not
        // for the opening. It goes out of scope with the round, before the next editor opens.
        const FullDisk full;
        prompts.ExpectMessage(editor.File);
        window.Click(editor.SaveAndClose);
        EXPECT_TRUE(IsShown(editor.Window));
        // The old bytes must survive complete, so a save may not empty the file before it knows
        // that the new content fits.
        EXPECT_EQ(folder.Read(editor.File), before);
    }
}

TEST_F(InputEditors, AnotherNameBecomesTheProjectsAndAMissingFileBecomesUntitled) {
    const WindowDriver grass = Edit("cmdEditIGR", "frmEditigr");
    grass.Type("txtIGRFile", "inputs\\dense.igr");
    grass.Type("txtICO", "40000");
    // 40000 is refused for ICO and nothing is saved. The 2.5 typed next is accepted and reaches
    // the file as 2.
    prompts.ExpectMessage("ICO");
    grass.Click("cmdSaveigr");
    grass.Type("txtICO", "2.5");
    // Where the last file dialog has left the current folder is no part of the name.
    SetCurrentFolder(folder.Path("output"));
    grass.Click("cmdSaveigr");
    EXPECT_THAT(folder.Read("inputs/dense.igr"), HasText(".03   2\r\n"));
    EXPECT_EQ(Project().Text("txtBufferPropFile"), "inputs\\dense.igr");

    // A file without any bytes is treated like a missing one: the message says that it does not
    // exist, and the project's box falls back to inputs\Untitled.igr.
    folder.Write("inputs/dense.igr", "");
    prompts.ExpectMessage("OpenFileIgr: Filename:" + folder.Path("inputs/dense.igr") +
                          " does not exist - Try again");
    Project().Click("cmdEditIGR");
    EXPECT_EQ(Project().Text("txtBufferPropFile"), "inputs\\Untitled.igr");
}

TEST_F(InputEditors, TheCaptionNamesTheFileThatTheFormWasLastSavedTo) {
    const WindowDriver soil = Edit("cmdEditISO", "frmEditiso");
    soil.Type("txtISOFile", "inputs\\northclay.iso");
    soil.Click("cmdSaveiso");
    EXPECT_TRUE(folder.Has("inputs/northclay.iso"));
    // The two captions differ in form: this editor shows the full path, while frmEditKZ below
    // shows the name relative to the project directory.
    EXPECT_EQ(soil.Caption(), "lorv Editing: " + folder.Path("inputs/northclay.iso"));

    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    const WindowDriver input = Window("frmEditKZ");
    input.Type("txtInputFile", "inputs\\northfield.inp");
    input.Click("CmdAcceptInput");
    EXPECT_TRUE(folder.Has("inputs/northfield.inp"));
    EXPECT_EQ(input.Caption(), "kz Editing: inputs\\northfield.inp");
}

TEST_F(InputEditors, ANameTypedIntoTheFileBoxIsTheOneThatTheProjectDirectoryKnows) {
    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    Project().Click("cmdEditISO");
    const struct {
        const char *Window, *FileBox, *Save, *Project, *ProjectBox, *Extension;
    } editors[] = {
        {"frmEditiso", "txtISOFile", "cmdSaveiso", "frmEditPrj", "txtSoilPropFile", "iso"},
        {"frmEditKZ", "txtInputFile", "CmdAcceptInput", "frmEditKZPrj", "txtKZInpFile", "inp"},
    };
    // Both ways of typing a name must end as the same relative one: a full path to
    // inputs/typed.iso and the quoted name with blanks behind it both leave inputs\typed.iso in
    // the project's box.
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.Window);
        const QString name = QString("inputs/typed.") + editor.Extension;
        // A full path of a file inside the project directory, and a pasted one in its quotes.
        for (const QString& typed : {folder.Path(name), '"' + name + "\"  "}) {
            // The first spelling has already created the file. Without removing it, the check
            // below would pass even if the second save wrote somewhere else.
            RemoveFile(folder.Path(name));
            Window(editor.Window).Type(editor.FileBox, typed);
            Window(editor.Window).Click(editor.Save);
            EXPECT_TRUE(folder.Has(name)) << typed.toStdString();
            EXPECT_EQ(Window(editor.Project).Text(editor.ProjectBox),
                      QString(name).replace('/', '\\'));
        }
    }
}

TEST_F(InputEditors, AConductivityTypedInCentimetresPerHourReachesTheFile) {
    const WindowDriver soil = Edit("cmdEditISO", "frmEditiso");
    // The file holds metres per second and this box shows centimetres per hour, a factor of
    // 360000: 1.2E-05 gives 4.32, and the typed 4.788 gives 1.33E-05.
    EXPECT_EQ(soil.Text("txtKsCMpH"), " 4.32");
    soil.Type("txtKsCMpH", "4.788");
    soil.Click("cmdSaveiso");
    EXPECT_THAT(folder.Read("inputs/sample.iso"), HasText("  1.33E-05   .17"));
    // The box keeps the text as typed after the save and is not filled again from the rounded
    // value in the file.
    EXPECT_EQ(soil.Text("txtKsCMpH"), "4.788");
}

TEST_F(InputEditors, SaveAndCloseRefusesASedimentThatContradictsItself) {
    const struct {
        const char* Coarse;
        const char* Diameter;
        const char* Message;
    } cases[] = {
        {".6", ".002", "WARNING: For COARSE > 0.5, DP must be > 0.0037."},
        {".4", ".005", "For COARSE < 0.5, DP must be < 0.0037."},
        {".5", ".005", nullptr},
        {".9", ".0037", nullptr},
    };
    for (const auto& [coarse, diameter, message] : cases) {
        // Read again in each round, because an accepted row rewrites the file for the rows after
        // it.
        const QByteArray before = folder.Read("inputs/sample.isd");
        const WindowDriver sediment = Edit("cmdEditISD", "frmEditisd");
        sediment.Type("txtCoarse", coarse);
        sediment.Type("txtDP", diameter);
        if (message) {
            prompts.ExpectMessage(message);
        }
        sediment.Click("cmdSaveExitisd");
        // The file must stay the same exactly when a message is due. The accepted rows therefore
        // need values that differ from those already in the file.
        EXPECT_EQ(folder.Read("inputs/sample.isd") == before, message != nullptr) << coarse;
    }
}

TEST_F(InputEditors, DirectInputEmptiesTheOtherMethodAndEitherSaveWritesTheFile) {
    const WindowDriver quality = Edit("cmdEditIWQ", "frmEditIwqTalso");
    // Switching to direct input clears the Koc box, so the file cannot carry values of both
    // methods. The line then starts with 0 instead of 1, followed by the typed 2.5.
    quality.Click("chkDistCoef");
    EXPECT_EQ(quality.Text("txtKOCPest"), "");
    quality.Type("txtKdPest", "2.5");
    // In this window cmdSaveikw is the save that leaves it open, and it writes the .iwq file.
    quality.Click("cmdSaveikw");
    EXPECT_THAT(folder.Read("inputs/sample-wq.iwq"), HasText("\r\n0       2.5      ;"));
}

TEST_F(InputEditors, TheFirstWaterQualityFileOfAProjectIsTheOneThatItRuns) {
    OpenPrj("sample.prj");
    // sample.prj has no water-quality file yet. Opening the editor reports that, and its save then
    // creates the file and enters both the input and the output name in the project.
    Project().Click("chkWQ");
    prompts.ExpectMessage("sample.iwq does not exist");
    Edit("cmdEditIWQ", "frmEditIwqTalso").Click("cmdSaveExitiwq");
    EXPECT_TRUE(folder.Has("inputs/sample.iwq"));
    EXPECT_EQ(Project().Text("txtIwq"), "inputs\\sample.iwq");
    EXPECT_EQ(Project().Text("txtOwq"), "output\\sample.owq");
}

TEST_F(InputEditors, ACellPastedWithItsLineEndAddsNoLineToTheFile) {
    const WindowDriver flow = Edit("cmdEditKW", "frmEditikw");
    // The title is the first line of the file and the width has the second. A line break kept in
    // the title would push the 50 down a line, so the inner break becomes a blank and the last one
    // is dropped.
    flow.Type("txtTitle", "North\nstrip\r\n");
    flow.Click("cmdSaveikw");
    EXPECT_TRUE(folder.Read("inputs/sample-wq.ikw").startsWith("North strip  \r\n 50\r\n"));
}

TEST_F(InputEditors, AStripIsNeverSavedOverAnotherFileOrWithAnotherFilesSegments) {
    const QByteArray before = folder.Read("inputs/sample-wq.ikw");
    const WindowDriver flow = Edit("cmdEditKW", "frmEditikw");
    flow.Type("txtIKWFile", "inputs\\steep.ikw");
    flow.Click("cmdEditSegProp");
    Window("frmEditSegProp").Type("txtSegProp", "8, .2, .15");
    Window("frmEditSegProp").Click("cmdDone");
    // The new name and the segments were both entered before this save, so both must go to
    // steep.ikw and leave the file that was opened as it was.
    flow.Click("cmdSaveikw");
    EXPECT_EQ(folder.Read("inputs/sample-wq.ikw"), before);
    EXPECT_TRUE(folder.Has("inputs/steep.ikw"));

    Project().Type("txtOverLandFile", "inputs\\sample.ikw");
    // The project now names sample.ikw while the editor shows steep.ikw. Loading the inputs must
    // close that editor, or its segments could be taken for those of sample.ikw.
    ExecRun::LoadBaseLorvenInputs(bench);
    EXPECT_FALSE(IsShown("frmEditikw"));
}

TEST_F(InputEditors, AChangedLengthWarnsAndTheEditedSegmentsAreSaved) {
    const WindowDriver flow = Edit("cmdEditKW", "frmEditikw");
    flow.Type("txtvl", "12");
    // The warning comes when the length box is left, so it is queued after the 12 is typed and
    // before the next box is entered. The segment table is then open without a click on its
    // button.
    prompts.ExpectMessage("Warning: You changed the buffer length");
    flow.Type("txtfwidth", "50");

    const WindowDriver segments = Window("frmEditSegProp");
    segments.Type("txtSegProp", "5, .2, .01\n12 .3 .02");
    prompts.ExpectMessage("2");
    segments.Click("cmdDone");
    segments.Type("txtSegProp", "5, .2, .01\n12, .3, .02");
    segments.Click("cmdDone");

    // Without the project editor's tick, the file keeps its water-quality flag.
    bench.Desk().Unload("frmEditPrj");
    flow.Click("cmdSaveikw");
    // The rows end at 12, the new length, and the 1 after them is the water-quality flag kept from
    // the file.
    EXPECT_THAT(folder.Read("inputs/sample-wq.ikw"),
                HasText(" 2\r\n 5   .2   .01\r\n 12   .3   .02\r\n 1\r\n"));
}

TEST_F(InputEditors, AnUntitledInputHasTheDefaultsOnlyUntilItHasAFile) {
    Menu("mnuNew");
    const WindowDriver flow = Edit("cmdEditKW", "frmEditikw");
    flow.Click("cmdEditSegProp");
    // The default table has 14 line breaks. Once a segment is typed and saved, a single row stands
    // in the file in place of the defaults.
    EXPECT_EQ(Window("frmEditSegProp").Text("txtSegProp").count('\n'), 14);
    Window("frmEditSegProp").Type("txtSegProp", "9, .25, .07");
    Window("frmEditSegProp").Click("cmdDone");
    flow.Click("cmdSaveExitikw");
    Project().Click("cmdSavePRJ");
    EXPECT_THAT(folder.Read("inputs/Untitled.ikw"), HasText(" 1\r\n 9   .25   .07\r\n"));

    // The flag in the file, and not the tick of the project before, is the new project's.
    OpenPrj("sample.prj");
    // Written with single blanks, so the wider columns expected at the end prove that the values
    // were read from here and written anew, and are not the defaults.
    folder.Write("inputs/Untitled.iso", "1 2 3 4 5 6");
    const QByteArray strip = folder.Read("inputs/Untitled.ikw");
    Menu("mnuNew");
    // The first half of the test has already saved an Untitled.prj, so saving the new project asks
    // before it replaces that file.
    prompts.ExpectQuestion(folder.Path("Untitled.prj"), true);
    Project().Click("cmdSavePRJ");
    // Saving the project must leave an existing Untitled.ikw alone, with neither the defaults nor
    // the flag of sample.prj put into it.
    EXPECT_EQ(folder.Read("inputs/Untitled.ikw"), strip);
    Edit("cmdEditISO", "frmEditiso").Click("cmdSaveExitiso");
    EXPECT_THAT(folder.Read("inputs/Untitled.iso"), HasText("  1   2   3   4   5   6\r\n"));
}

TEST_F(InputEditors, ANameThatLeadsOutOfTheProjectDirectoryStaysRelative) {
    // The file lies beside the project directory, not in it. Saving must neither turn its name
    // into a full path nor lose the leading dots.
    folder.Write("../soils/s.iso", "1 2 3 4 5 6");
    Project().Type("txtSoilPropFile", "..\\soils\\s.iso");
    Edit("cmdEditISO", "frmEditiso").Click("cmdSaveExitiso");
    EXPECT_EQ(Project().Text("txtSoilPropFile"), "..\\soils\\s.iso");
}

TEST_F(InputEditors, AnUntitledSeriesOffersAnExistingFileAndTellsOfMissingRows) {
    Menu("mnuNew");
    // Giving up the file dialog counts as a bad name: there is a message, and the next click on
    // the button offers the dialog again.
    prompts.CancelFile();
    prompts.ExpectMessage("OpenFileIrn: Bad filename");
    Project().Click("cmdEditIRN");

    // The header promises three rows but two follow, which raises the message. The 0,25 has a
    // decimal comma and is read as .25.
    prompts.ChooseFile(folder.Write("inputs/short.irn", "3 .5\n0 0,25\n60 .5\n"));
    prompts.ExpectMessage("short.irn");
    const WindowDriver rain = Edit("cmdEditIRN", "frmEditIrn");
    EXPECT_EQ(rain.Text("txtHyet"), " 0,  .25\n 60,  .5\n");
    EXPECT_EQ(Project().Text("txtHyetFile"), "inputs\\short.irn");
    // Because the file was not read whole, saving would make the loss of the missing row final, so
    // the editor asks although nothing was typed.
    prompts.ExpectQuestion(folder.Path("inputs/short.irn"), false);
    rain.Click("cmdSaveirn");
}

TEST_F(InputEditors, AHeaderLineIsReadWhereItStandsAndAFileNotReadWholeIsKeptUnlessTheUserSays) {
    // The blank first line is not skipped. Otherwise the 2 and .002 of the next line would be
    // taken for SWIDTH and SLENGTH; instead SWIDTH gets its default of 4.0 and .002 arrives as
    // BCROPEAK.
    const QByteArray runoff = "\r\n   2  .002       nbcroff\r\n  0 0\r\n  60 .002\r\n";
    const QString path = folder.Write("inputs/sample.iro", runoff);
    prompts.ExpectMessage(path +
                          " couldn't be read whole. Line 1 is blank, where SWIDTH and SLENGTH "
                          "belong.");
    const WindowDriver editor = Edit("cmdEditIRO", "frmEditiro");
    EXPECT_EQ(editor.Text("txtSwidth"), "4.0");
    EXPECT_EQ(editor.Text("txtBcropeak"), ".002");
    EXPECT_EQ(editor.Text("txtRo"), " 0,  0\n 60,  .002\n");
    prompts.ExpectQuestion(path, false);
    editor.Click("cmdSaveiro");
    EXPECT_EQ(folder.Read("inputs/sample.iro"), runoff);

    QByteArray field = folder.Read("inputs/sample.inp");
    field.remove(0, field.indexOf('\r'));
    const QString input = folder.Write("inputs/sample.inp", field);
    OpenLis("sample.lis");
    prompts.ExpectMessage(input + " couldn't be read whole. Line 1 is blank");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    prompts.ExpectQuestion(input, false);
    Window("frmEditKZ").Click("CmdAcceptInput");
    EXPECT_EQ(folder.Read("inputs/sample.inp"), field);
}

// Header values are found by their place in the line. A text with a blank in it counts as two
// values and an empty one as none, and either would shift what follows, so the save is refused.
TEST_F(InputEditors, AHeaderBoxThatWouldShiftItsLineIsRefusedOnSave) {
    const struct {
        const char* Editor;
        const char* Window;
        const char* Box;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"irn", "frmEditIrn", "txtRpeak", "4 m",
         "The box \"Maximum rainfall intensity for the storm, RPEAK (m/s)\" must hold one value "
         "without blanks or line breaks, but holds \"4 m\"."},
        {"iro", "frmEditiro", "txtSwidth", "  ", "SWIDTH (m)\" is empty"},
        {"iro", "frmEditiro", "txtSlength", "3\r\n4", "SLENGTH (m)\" must hold one value"},
        {"iro", "frmEditiro", "txtBcropeak", "", "BCROPEAK (m^3/s)\" is empty"},
    };
    const QByteArray rainfall = folder.Read("inputs/sample.irn");
    const QByteArray runoff = folder.Read("inputs/sample.iro");
    for (const auto& each : cases) {
        // Builds the button's name from the extension: irn gives cmdEditIRN here and cmdSaveirn
        // below.
        const WindowDriver editor = Edit("cmdEdit" + QString(each.Editor).toUpper(), each.Window);
        editor.Type(each.Box, each.Text);
        for (const QString save : {"cmdSave", "cmdSaveExit"}) {
            prompts.ExpectMessage(each.Message);
            editor.Click(save + each.Editor);
            // The window must stay open even after the save that would close it, so that the user
            // can correct the box.
            EXPECT_TRUE(editor.IsShown(each.Box));
        }
        editor.Click("cmdClose");
        EXPECT_EQ(folder.Read("inputs/sample.irn"), rainfall);
        EXPECT_EQ(folder.Read("inputs/sample.iro"), runoff);
    }
}

TEST_F(InputEditors, TheSourceAreaInputIsEditedWithKeysAndMouse) {
    OpenLis("sample.lis");
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    const WindowDriver input = Window("frmEditKZ");
    EXPECT_FALSE(bench.Kz.KzInputDirty);
    input.Choose("CmbStrmTyp", "I ");
    EXPECT_TRUE(bench.Kz.KzInputDirty);
    input.Choose("cmbSoilType", "Sand");
    // Cleared by hand, since the choices above have already set the flag and would hide whether
    // the option button sets it too.
    bench.Kz.KzInputDirty = false;
    input.Click("OptGleams");
    EXPECT_TRUE(bench.Kz.KzInputDirty);

    // TextK is the seventh box and gets 7, far above .07. The message is a warning: the value is
    // kept and appears in the file below.
    prompts.ExpectMessage("Soil Erodibility: Ranges from 0.01-0.07");
    int value = 0;
    for (const char* box : {"TextRainfall", "TextCN", "TextArea", "TextD", "TextLength",
                            "TextSlope", "TextK", "TextC", "TextP", "txtDp", "txtOM"}) {
        input.Type(box, QString::number(++value));
    }
    input.Click("CmdSaveClose");
    EXPECT_FALSE(IsShown("frmEditKZ"));
    // `simplified` turns each run of blanks and line ends into one blank, so the order of values
    // is checked and not their columns. The 1 after the first three is storm type I, which the
    // legend numbers from 1.
    EXPECT_EQ(folder.Read("inputs/sample.inp").simplified(),
              "1 2 3 1 4 5 6 'P,CN,A,storm type,D,L,Y 'Note: Storm type I,IA,II,III (j=1,4) "
              "Sand 'Soil Type 7 8 9 10 'K, C, P, Dp 2 'IREOTY 11 'Soil Org Matter");
}

TEST_F(InputEditors, TheSoilBoxKeepsWhatWasReadOrTyped) {
    const QByteArray sample = folder.Read("inputs/sample.inp");
    OpenLis("sample.lis");
    for (const char* soil : {"Sandy Loam", "Organic Soil", "Soil of the dunes"}) {
        // The names differ in length, so the padding behind them shifts. The file must still come
        // back byte for byte, even for a soil with a name of its own.
        const QByteArray field = QByteArray(sample).replace("Silt loam", soil);
        folder.Write("inputs/sample.inp", field);
        Window("frmEditKZPrj").Click("cmdOpenKZProj");
        Window("frmEditKZ").Click("CmdAcceptInput");
        EXPECT_EQ(folder.Read("inputs/sample.inp"), field);
    }
    const WindowDriver input = Window("frmEditKZ");

    // A single blank counts as empty, and the refused save leaves the name of the last round in
    // the file.
    input.Type("cmbSoilType", " ");
    prompts.ExpectMessage("The box \"Soil Type\" is empty");
    input.Click("CmdSaveClose");
    EXPECT_TRUE(IsShown("frmEditKZ"));
    EXPECT_THAT(folder.Read("inputs/sample.inp"), HasText("\nSoil of the dunes  "));

    input.Type("cmbSoilType", "");
    // Sent as single key presses, as a user would type. The blanks expected after Sand show that
    // the box has not completed it to a longer name such as Sandy Loam.
    QTest::keyClicks(&input.Control("cmbSoilType"), "Sand");
    input.Click("CmdAcceptInput");
    EXPECT_THAT(folder.Read("inputs/sample.inp"), HasText("\nSand  "));

    // A legend cut short still ends the name, rather than leave the soil of the file before.
    folder.Write("inputs/sample.inp",
                 QByteArray(sample).replace("Silt loam                     'Soil Type",
                                            "Clay loam     'Soil"));
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    EXPECT_EQ(input.Text("cmbSoilType"), "Clay loam");
}

}  // namespace
}  // namespace lorven::test
