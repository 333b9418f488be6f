/*
 * Works the two project editors, frmEditPrj for lorv and frmEditKZPrj for kz, through naming,
 * opening, saving, browsing and changes made to files from outside. Tests set up files in the
 * sample folder, act through window drivers and menus, then compare boxes, captions and the bytes
 * on disk. Answers and messages are queued in prompts before the step that asks for them. A
 * changed value inside a soil file often serves as a marker that tells which file was really
 * opened. The last test turns to the output viewers and their size limit.
 */
#include <QDir>
#include <QFileInfo>

#include "platform/os/files.h"
#include "support/consoles.h"
#include "support/window_fixture.h"
#include "workbench/version.h"

namespace lorven::test {
namespace {

class Projects : public WindowTest {
protected:
    // Puts the sample project into the folder before the body of each test, which opens sample.prj
    // or sample.lis by name.
    Projects() { folder.AddSample(); }

    WindowDriver Editor() const { return Window("frmEditPrj"); }
    WindowDriver KzEditor() const { return Window("frmEditKZPrj"); }
    // Finds the flag by counting from the end of the file. The newline at the end makes split
    // return one empty item more, so index size - 9 is the eighth line from the end: 20 lines give
    // 21 items and index 12, the 13th line. In a shorter file value() returns an empty array
    // instead of failing, and trimmed() drops the carriage return.
    QByteArray WaterQualityFlag(const QString& ikw) const {
        const QList<QByteArray> lines = folder.Read(ikw).split('\n');
        return lines.value(lines.size() - 9).trimmed();
    }
};

TEST_F(Projects, ANewProjectIsNamedAndSaved) {
    Menu("mnuNew");
    EXPECT_FALSE(IsMenuEnabled("mnuExecCurrentProj"));
    // The outputs take the name up to its first dot, so "a.b.prj" gives output\a.og1 and not
    // output\a.b.og1. The inputs keep the name Untitled.
    Editor().Type("txtProjName", "a.b.prj");
    Editor().Click("cmdSavePRJ");

    EXPECT_EQ(Editor().Caption(), "lorv Project: a.b.prj");
    EXPECT_EQ(
        folder.Read("a.b.prj"),
        CrLf({"ikw=inputs\\Untitled.ikw", "iso=inputs\\Untitled.iso", "igr=inputs\\Untitled.igr",
              "isd=inputs\\Untitled.isd", "irn=inputs\\Untitled.irn", "iro=inputs\\Untitled.iro",
              "og1=output\\a.og1", "og2=output\\a.og2", "ohy=output\\a.ohy", "osm=output\\a.osm",
              "osp=output\\a.osp", "", ""}));
    // Saving the project also writes the input files that it names, here with the values of a new
    // project.
    EXPECT_THAT(folder.Read("inputs/Untitled.ikw"), HasText(" 8.6548   .4   .03\r\n"));

    bench.Desk().Find("frmEditPrj")->close();
    EXPECT_FALSE(IsMenuEnabled("mnuSaveAs"));
}

TEST_F(Projects, SaveAsKeepsWaterQualityAndWithoutItWritesElevenLines) {
    OpenPrj("sample-wq.prj");
    prompts.ChooseFile(folder.Path("with.prj"));
    Menu("mnuSaveAs");
    // The copy has the same lines in the same order, with two spaces added before each line end.
    EXPECT_EQ(folder.Read("with.prj"), folder.Read("sample-wq.prj").replace("\r\n", "  \r\n"));
    EXPECT_EQ(bench.Main().windowTitle(), "Lorven Windows Editor - " + folder.Path("with.prj"));
    EXPECT_EQ(Editor().Caption(), "lorv Project: with.prj");

    // The sample has water quality on, so this click turns it off. What remains is six input names
    // and five output names, one to a line.
    Editor().Click("chkWQ");
    prompts.ChooseFile(folder.Path("without.prj"));
    Menu("mnuSaveAs");
    EXPECT_EQ(folder.Read("without.prj").count('\n'), 11);
}

// Eight roads lead away from a project just saved as south.prj, and the main caption must name it
// on just three of them: saving it, opening it again and typing its own name again.
TEST_F(Projects, TheMainCaptionNamesTheProjectSavedAsOnlyWhileItIsOpen) {
    const QString none = MainWindowCaption();
    const QString south = "Lorven Windows Editor - " + folder.Path("south.prj");
    const auto saveAsSouth = [&] {
        prompts.ChooseFile(folder.Path("south.prj"));
        Menu("mnuSaveAs");
        EXPECT_EQ(bench.Main().windowTitle(), south);
    };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"save", [&] { Editor().Click("cmdSavePRJ"); }},
        {"open again", [&] { OpenPrj("south.prj"); }},
        {"new", [&] { Menu("mnuNew"); }},
        {"open another", [&] { OpenPrj("sample.prj"); }},
        {"rename", [&] { Editor().Type("txtProjName", "north.prj"); }},
        {"name typed again",
         [&] {
             // Half a name is another project's name, so the caption drops south.prj. It comes
             // back once the full name is typed, as nothing was saved in between.
             Editor().Type("txtProjName", "south");
             EXPECT_EQ(bench.Main().windowTitle(), none);
             Editor().Type("txtProjName", "south.prj");
         }},
        {"renamed and saved",
         [&] {
             // Unlike the road above, the project was saved as north.prj in between. Typing the
             // old name afterwards must not bring the old caption back.
             Editor().Type("txtProjName", "north.prj");
             Editor().Click("cmdSavePRJ");
             Editor().Type("txtProjName", "south.prj");
         }},
        {"close", [&] { bench.Desk().Find("frmEditPrj")->close(); }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        OpenPrj("sample.prj");
        // Opening sample.prj must also clear the caption that the road before may have left.
        EXPECT_EQ(bench.Main().windowTitle(), none);
        saveAsSouth();
        take();
        // The conversion to std::string makes this a comparison of text; two const char pointers
        // would be compared by address.
        const bool sameProject = road == std::string("save") || road == std::string("open again") ||
                                 road == std::string("name typed again");
        EXPECT_EQ(bench.Main().windowTitle(), sameProject ? south : none);
    }
}

TEST_F(Projects, AFailedOrCancelledOpenLeavesTheEditorAsItWas) {
    OpenPrj("sample.prj");
    OpenLis("sample.lis");
    // An unsaved tick is the marker: the sample has water quality off, so any reading of the
    // project again would clear it. It must still be there after the cancelled and the failed
    // opens.
    Editor().Click("chkWQ");

    prompts.CancelFile();
    Menu("mnuOpen");
    prompts.ExpectMessage("OpenFilePrj: Can't open file: gone.prj");
    OpenPrj("gone.prj");
    prompts.ExpectMessage("OpenFilePrj: Can't open file: gone.lis");
    OpenLis("gone.lis");
    EXPECT_EQ(Editor().Caption(), "lorv Project: sample.prj");
    EXPECT_EQ(KzEditor().Text("txtKZProjName"), "sample.lis");

    // The answer is about the name and not about a file that can't be opened: a name with a second
    // dot is turned down here.
    prompts.ExpectMessage("FileOpenProc: Error: Pick a project file: *.prj");
    OpenPrj("my.sample.prj");
    EXPECT_EQ(Editor().Text("txtProjName"), "sample.prj");
    EXPECT_TRUE(Editor().IsChecked("chkWQ"));
}

TEST_F(Projects, TheOverlandFlowFlagDecidesOnWaterQualityAndFollowsTheTick) {
    OpenPrj("sample-wq.prj");
    // The text is shown as the project file holds it, with its two trailing spaces.
    EXPECT_EQ(Editor().Text("txtIwq"), "inputs\\sample-wq.iwq  ");
    EXPECT_TRUE(Editor().IsShown("cmdEditIWQ"));
    OpenPrj("sample.prj");
    EXPECT_FALSE(Editor().IsShown("cmdEditIWQ"));

    // Ticking the box makes up a name from the project's own, and saving carries the tick into two
    // files: the flag in the overland flow file becomes 1, and the project gains its owq line.
    Editor().Click("chkWQ");
    EXPECT_EQ(Editor().Text("txtIwq"), "inputs\\sample.iwq");
    Editor().Click("cmdSavePRJ");
    EXPECT_EQ(WaterQualityFlag("inputs/sample.ikw"), "1");
    EXPECT_THAT(folder.Read("sample.prj"), HasText("owq=output\\sample.owq\r\n"));

    // Text that isn't in the list must not count as a choice.
    Editor().Type("cboWQList", "none of them");
    prompts.ExpectMessage("You must select an option");
    Editor().Click("cmdSelectOK");
    Editor().Choose("cboWQList", "2 Kelva");
    Editor().Click("cmdSelectOK");
    prompts.ExpectMessage("This option is under contruction");
    Editor().Click("cmdEditIWQ");
}

TEST_F(Projects, BrowseMakesOnlyNamesInsideTheProjectDirectoryRelative) {
    OpenPrj("sample.prj");
    prompts.ChooseFile(folder.Path("inputs/b.iso"));
    Editor().Click("cmdBrowseISO");
    EXPECT_EQ(prompts.LastRequest().Filter, "(File Type: *.iso) | *.iso");
    EXPECT_EQ(Editor().Text("txtSoilPropFile"), "inputs\\b.iso");

    // This folder lies beside the project directory and its path is the same with a 2 added. A
    // bare comparison of beginnings would take it for a folder inside, and cut the name to
    // something wrong.
    folder.Write("../" + QFileInfo(folder.Path()).fileName() + "2/b.iso", ".001 2 3 4 5 6\r\n");
    prompts.ChooseFile(folder.Path() + "2/b.iso");
    prompts.ExpectMessage("All input files should be in the inputs subdirectory");
    Editor().Click("cmdBrowseISO");
    Editor().Click("cmdEditISO");
    // The value .001 stands only in the file outside, so the message was a warning and the full
    // name was kept and opened.
    EXPECT_EQ(Window("frmEditiso").Text("txtKs"), " .001");
}

TEST_F(Projects, BrowseNamesTheChosenFileByWhicheverNameTheProjectDirectoryIsReached) {
    // This file has the same name and the same parent folder name as the sample's, but .002 as its
    // first value. Losing the survey part of the name would open the other file and show 1.2E-05.
    folder.Write("survey/inputs/sample.iso", ".002 2 3 4 5 6\r\n");
    // The link leads back to the project directory itself, so one file can be reached by two paths
    // that differ as text. The cases put the link once into the chosen path and once into the
    // project directory.
    QFile::link(folder.Path(), folder.Path("link"));
    const struct {
        QString ProjectDir, Chosen, Name;
    } cases[] = {
        {kCurrentFolder, folder.Path("survey/inputs/sample.iso"), "survey\\inputs\\sample.iso"},
        {kCurrentFolder, folder.Path("inputs/sample.iso"), "inputs\\sample.iso"},
        {folder.Path(), folder.Path("link/survey/inputs/sample.iso"), "survey\\inputs\\sample.iso"},
        {folder.Path("link"), folder.Path("inputs/sample.iso"), "inputs\\sample.iso"},
    };
    for (const auto& [projectDir, chosen, name] : cases) {
        // Set before the project is opened, so that both opening and browsing work from this
        // directory.
        bench.ConfigValues.ProjDir = projectDir;
        OpenPrj("sample.prj");
        prompts.ChooseFile(chosen);
        Editor().Click("cmdBrowseISO");
        EXPECT_EQ(Editor().Text("txtSoilPropFile"), name) << chosen.toStdString();
        Editor().Click("cmdEditISO");
        EXPECT_EQ(Window("frmEditiso").Text("txtKs"),
                  name.startsWith("survey") ? " .002" : " 1.2E-05")
            << chosen.toStdString();
    }
}

TEST_F(Projects, AFileTypedIntoAProjectBoxIsNamedAsTheProjectDirectoryKnowsIt) {
    // A neighbour whose path merely begins like the project directory's, with .001 as its marker
    // value.
    folder.Write("../" + QFileInfo(folder.Path()).fileName() + "2/b.iso", ".001 2 3 4 5 6\r\n");
    QFile::link(folder.Path(), folder.Path("link"));
    const QString outside = folder.Path() + "2/b.iso";
    const struct {
        QString Typed, Name;
    } cases[] = {
        {'"' + folder.Path("inputs/sample.iso") + '"', "inputs\\sample.iso"},
        {folder.Path("link/inputs/sample.iso"), "inputs\\sample.iso"},
        {"inputs\\sample.iso", "inputs\\sample.iso"},
        {'"' + outside + "\"  ", outside},
    };
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(typed.toStdString());
        OpenPrj("sample.prj");
        Editor().Type("txtSoilPropFile", typed);
        // The box is left as typed until this click, which puts the short name into it and opens
        // that file. The save below must write the same name.
        Editor().Click("cmdEditISO");
        EXPECT_EQ(Editor().Text("txtSoilPropFile"), name);
        EXPECT_EQ(Window("frmEditiso").Text("txtKs"), name == outside ? " .001" : " 1.2E-05");
        Editor().Click("cmdSavePRJ");
        EXPECT_THAT(folder.Read("sample.prj"), HasText("iso=" + name.toLatin1() + "\r\n"));
    }

    // The kz editor's input box follows the same rule.
    OpenLis("sample.lis");
    KzEditor().Type("txtKZInpFile", '"' + folder.Path("inputs/sample.inp") + '"');
    KzEditor().Click("cmdOpenKZProj");
    EXPECT_EQ(KzEditor().Text("txtKZInpFile"), "inputs\\sample.inp");
    EXPECT_TRUE(IsShown("frmEditKZ"));
}

// Seven spellings are tried in both editors. Four lead to the project directory and must end as
// the bare name, with outputs named after it; three lead elsewhere and must be refused by Save and
// Run alike.
TEST_F(Projects, ATypedProjectNameIsNamedAsTheProjectDirectoryKnowsItAndStaysThere) {
    QFile::link(folder.Path(), folder.Path("link"));
    QDir().mkpath(folder.Path("sub"));
    const struct {
        const char *Editor, *NameBox, *Save, *Extension, *OutputBox, *Output;
    } kinds[] = {
        {"frmEditPrj", "txtProjName", "cmdSavePRJ", "prj", "txtOg1File", "output\\c.og1"},
        {"frmEditKZPrj", "txtKZProjName", "cmdPrjSave", "lis", "txtOUTFile", "output\\c.out"},
    };
    // %1 is the extension. A name that leads elsewhere is refused before anything is written,
    // naming the folder that it leads to.
    const QString above = QFileInfo(folder.Path()).path();
    const struct {
        QString Typed, RefusedFolder;
    } cases[] = {
        {"c.%1", {}},
        {"\"c.%1\"", {}},
        {folder.Path("c.%1"), {}},
        {'"' + folder.Path("link/c.%1") + "\"  ", {}},
        {"..\\c.%1", above},
        {above + "/c.%1", above},
        // Open takes no project of a folder below either.
        {"sub\\c.%1", folder.Path("sub")},
    };
    for (const auto& kind : kinds) {
        for (const auto& [typed, refusedFolder] : cases) {
            const QString name = QString("c.%1").arg(kind.Extension);
            SCOPED_TRACE(typed.arg(kind.Extension).toStdString());
            OpenLis("sample.lis");
            OpenPrj("sample.prj");
            const WindowDriver editor = Window(kind.Editor);
            editor.Type(kind.NameBox, typed.arg(kind.Extension));
            if (refusedFolder.isEmpty()) {
                editor.Click(kind.Save);
                EXPECT_EQ(editor.Text(kind.NameBox), name);
                EXPECT_EQ(editor.Text(kind.OutputBox), kind.Output);
                // Just the end is compared, as the two editors begin their captions differently.
                EXPECT_TRUE(editor.Caption().endsWith(": " + name))
                    << editor.Caption().toStdString();
                EXPECT_TRUE(folder.Has(name));
                // Removed so that the next spelling has to create the file itself to pass.
                RemoveFile(folder.Path(name));
                continue;
            }
            for (const char* button : {kind.Save, "cmdRunProj"}) {
                prompts.ExpectMessage(QString("The files of %1 lie outside the project directory, "
                                              "where the same names may belong to another "
                                              "project.\nTheir folder: %2\n")
                                          .arg(name, refusedFolder));
                editor.Click(button);
            }
            // Looks in the two folders that the refused names lead to, and for a console that a
            // refused run might have opened.
            EXPECT_FALSE(folder.Has("../" + name) || folder.Has("sub/" + name));
            EXPECT_TRUE(OpenConsoles().isEmpty());
        }
    }
}

TEST_F(Projects, AProjectReadAnewKeepsWhatItsFileDoesntHoldAndWhatWasTypedWaits) {
    folder.Write("inputs/other.iso", folder.Read("inputs/sample.iso"));
    const QByteArray theirs = folder.Read("sample.prj").replace("sample.iso", "other.iso");
    OpenPrj("sample.prj");
    // The project file has no line for this box, so reading the file again must leave the typed
    // text in place.
    Editor().Type("txtWorkingDir", folder.Path() + "/");
    Editor().Click("cmdEditIGR");
    folder.Write("sample.prj", theirs);
    bench.Desk().LookAtShownFiles();
    // Compared by its beginning because a name read from a project file can carry trailing spaces.
    EXPECT_TRUE(Editor().Text("txtSoilPropFile").startsWith("inputs\\other.iso"));
    EXPECT_EQ(Editor().Text("txtWorkingDir"), folder.Path() + "/");
    // Its vegetation is the same file still.
    EXPECT_TRUE(IsShown("frmEditigr"));

    // A tick counts as typed, as a name does.
    folder.Write("sample.prj", folder.Read("sample.prj").replace("other.iso", "sample.iso"));
    bench.Desk().LookAtShownFiles();
    // From here on the editor holds an unsaved change. The outside change is therefore not read,
    // and the soil name stays sample.iso although the file says other.iso.
    Editor().Click("chkWQ");
    folder.Write("sample.prj", theirs);
    bench.Desk().LookAtShownFiles();
    EXPECT_TRUE(Editor().Text("txtSoilPropFile").startsWith("inputs\\sample.iso"));
    // The run would save over the outside change, so it asks first. With No there is no run, and
    // the other program's version stays.
    prompts.ExpectQuestion(folder.Path("sample.prj"), false);
    prompts.ExpectMessage("The run was not started");
    Editor().Click("cmdRunProj");
    EXPECT_EQ(folder.Read("sample.prj"), theirs);
}

TEST_F(Projects, AProjectFileThatIsEmptiedOutsideIsReadWhenItHoldsNamesAgain) {
    const QByteArray ours = folder.Read("sample.prj");
    OpenPrj("sample.prj");
    folder.Write("sample.prj", "");
    // An empty file can be a save in progress elsewhere. Reading it would blank the boxes, so the
    // names on screen stay until the file holds names again.
    bench.Desk().LookAtShownFiles();
    EXPECT_TRUE(Editor().Text("txtSoilPropFile").startsWith("inputs\\sample.iso"));
    // Changed in a copy, since replace works in place and the original is const.
    folder.Write("sample.prj", QByteArray(ours).replace("sample.iso", "other.iso"));
    bench.Desk().LookAtShownFiles();
    EXPECT_TRUE(Editor().Text("txtSoilPropFile").startsWith("inputs\\other.iso"));
}

TEST_F(Projects, AFailedSaveIsReportedAndLeavesTheFilesWhole) {
    OpenPrj("sample.prj");
    OpenLis("sample.lis");
    const auto files = [this] {
        return folder.Read("sample.prj") + folder.Read("sample.lis") +
               folder.Read("inputs/sample.ikw");
    };
    const QByteArray before = files();
    // Lives until the end of the test, so each save below meets the full disk.
    const FullDisk full;
    // The messages are queued in the order of the saves: the input file first, then the project.
    prompts.ExpectMessage("sample.ikw");
    prompts.ExpectMessage("SaveFilePrj: Can't open file: " + folder.Path("sample.prj"));
    Editor().Click("cmdSavePRJ");
    prompts.ExpectMessage("SaveFilePrj: Can't open file: " + folder.Path("sample.lis"));
    KzEditor().Click("cmdPrjSave");
    // Spelling out the first pair gives the list its element type; the second can then be plain
    // braces.
    for (const auto& [item, name] :
         {std::pair("mnuSaveAs", "sample.prj"), {"mnuSaveKZprj", "sample.lis"}}) {
        prompts.ChooseFile(folder.Path(name));
        prompts.ExpectMessage(name);
        Menu(item);
    }
    EXPECT_EQ(files(), before);
    // Had a failed save cleared this mark, the unsaved project would pass for a saved one.
    EXPECT_TRUE(bench.Kz.KzProjectDirty());
}

TEST_F(Projects, ASourceAreaProjectIsNamedSavedAndChangedWithTheMouse) {
    Menu("mnuNewKZProj");
    EXPECT_FALSE(IsShown("frmEditKZ"));
    KzEditor().Type("txtKZProjName", "field.lis");
    KzEditor().Click("cmdPrjSave");
    // The name typed for the project passes to its three strip files and two outputs, while the
    // input keeps Untitled.
    EXPECT_EQ(folder.Read("field.lis"),
              CrLf({"inp=inputs\\Untitled.inp", "iro=inputs\\field.iro", "irn=inputs\\field.irn",
                    "isd=inputs\\field.isd", "out=output\\field.out", "hyt=output\\field.hyt"}));
    EXPECT_FALSE(bench.Kz.KzProjectDirty());

    prompts.ChooseFile(folder.Path("inputs/sample.inp"));
    KzEditor().Click("cmdBrowseInp");
    // Browsing to an existing input opens it at once, and the project is changed because it names
    // another file now.
    EXPECT_EQ(Window("frmEditKZ").Text("TextCN"), " 80");
    EXPECT_TRUE(bench.Kz.KzProjectDirty());

    prompts.ChooseFile(folder.Path("copy.lis"));
    Menu("mnuSaveKZprj");
    EXPECT_THAT(folder.Read("copy.lis"), HasText("inp=inputs\\sample.inp\r\n"));
    EXPECT_EQ(KzEditor().Caption(), "kz Project: copy.lis");
}

TEST_F(Projects, ABoxLeftAsItWasChangesNothing) {
    // The names say field where a project called a would give a.iro and a.out. If merely visiting
    // the name box counted as typing, the save would rename them.
    folder.Write("a.lis",
                 "inp=inputs\\sample.inp\r\niro=inputs\\field.iro\r\n"
                 "irn=inputs\\field.irn\r\nisd=inputs\\field.isd\r\n"
                 "out=output\\field.out\r\nhyt=output\\field.hyt\r\n");
    OpenPrj("sample.prj");
    OpenLis("a.lis");
    KzEditor().Visit("txtKZProjName");
    KzEditor().Click("cmdPrjSave");
    EXPECT_THAT(folder.Read("a.lis"), HasText("iro=inputs\\field.iro"));
    EXPECT_EQ(KzEditor().Caption(), "kz Project: a.lis");
    // Nor does a name that another project puts into the box while the user is in it.
    folder.Write("b.lis", folder.Read("a.lis"));
    // Here the text does change while the box has the focus, but through the opening of b.lis and
    // not by the user.
    KzEditor().Visit("txtKZProjName");
    OpenLis("b.lis");
    KzEditor().Click("cmdPrjSave");
    EXPECT_THAT(folder.Read("b.lis"), HasText("iro=inputs\\field.iro"));

    folder.Write("b.prj", folder.Read("sample.prj").replace("output\\sample.", "output\\kept."));
    OpenPrj("b.prj");
    Editor().Visit("txtProjName");
    Editor().Click("cmdSavePRJ");
    EXPECT_THAT(folder.Read("b.prj"), HasText("osp=output\\kept.osp"));

    Editor().Click("cmdEditISO");
    const WindowDriver soil = Window("frmEditiso");
    // The same value is shown in two boxes. Passing through both must not convert it there and
    // back, as rounding could alter the text.
    const QString metersPerSecond = soil.Text("txtKs");
    soil.Visit("txtKsCMpH");
    soil.Visit("txtKs");
    soil.Visit("txtSav");
    EXPECT_EQ(soil.Text("txtKs"), metersPerSecond);

    // A name that was typed still names the outputs.
    KzEditor().Type("txtKZProjName", "c.lis");
    KzEditor().Click("cmdPrjSave");
    EXPECT_THAT(folder.Read("c.lis"), HasText("iro=inputs\\c.iro"));
}

TEST_F(Projects, OpeningAnotherSourceAreaProjectPutsAwayThePreviousInput) {
    OpenLis("sample.lis");
    KzEditor().Click("cmdOpenKZProj");
    // Opening the same project again names the same input, so its editor stays. other.lis names
    // another one, and the editor goes.
    OpenLis("sample.lis");
    EXPECT_TRUE(IsShown("frmEditKZ"));
    folder.Write("other.lis", "inp=inputs\\other.inp\r\n");
    OpenLis("other.lis");
    EXPECT_FALSE(IsShown("frmEditKZ"));
}

TEST_F(Projects, ViewersShowFilesUpToTheLimitAndOtherwiseKeepTheirText) {
    Menu("mnuOutView");
    const WindowDriver viewer = Window("frmOutText");
    // The first five bytes, "<b>" and the line end, and 64995 more make 65000, which is still
    // shown. The tag must appear as plain text, the line end becomes one newline, and the viewer
    // adds a newline at the end.
    prompts.ChooseFile(folder.Write("output/a.osp", "<b>\r\n" + QByteArray(64995, 'x')));
    viewer.Click("cmdViewSum");
    EXPECT_EQ(viewer.Text("txtOut"), "<b>\n" + QString(64995, 'x') + '\n');

    // At 65001 bytes the file is over the limit and the text of a.osp stays. A missing file is
    // reported, and leaves the text as well.
    prompts.ChooseFile(folder.Write("output/b.og1", QByteArray(65001, 'y')));
    viewer.Click("cmdOg1Out");
    prompts.ChooseFile(folder.Path("output/gone.owq"));
    prompts.ExpectMessage("gone.owq");
    viewer.Click("cmdWQ");
    EXPECT_EQ(viewer.Text("txtOut").left(3), "<b>");

    Menu("mnuOutView");
    EXPECT_EQ(viewer.Text("txtOut"), "");
    // Opening the viewer again empties the text but keeps the name of the last file shown, not
    // that of the refused or the missing one.
    EXPECT_EQ(viewer.Text("txtFile"), "a.osp");

    Menu("mnuKZOutViewer");
    prompts.ChooseFile(folder.Write("output/a.hyt", "rain"));
    Window("frmOutput").Click("cmdViewHyt");
    EXPECT_EQ(Window("frmOutput").Text("txtOut"), "rain\n");
}

}  // namespace
}  // namespace lorven::test
