/*
 * Opens the sample projects, lets an editor read an input file, rewrites that file on disk behind
 * it, then presses Save or Run and compares the bytes on disk with those that were written there.
 * The prompts that a step should raise are queued on `prompts` before that step, and the bool
 * given with a question is the user's answer. A run is judged by its console, so a refused one
 * must leave none open.
 */
#include <QFile>
#include <QMenu>

#include "support/consoles.h"
#include "support/window_fixture.h"

// Files that change while an editor shows them: another program, another copy of this one, or a
// model may write them between two steps of the user.
namespace lorven::test {
namespace {

/// Rewrites the file with the same bytes: a touch, or a model that writes what was there.
void Touch(const TestFolder& folder, const QString& name) {
    // The bytes go back as they were read, so the file may get a new time but never new content.
    folder.Write(name, folder.Read(name));
}

/// Gives the file a time of an hour ago, as if it had been written long before.
void Age(const TestFolder& folder, const QString& name) {
    QFile file(folder.Path(name));
    // A failed ASSERT leaves this helper and not the test that called it, so the test would go on
    // with the file's time unchanged.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt sets a file time only on an open file, hence the open above. The new time is 3600 seconds
    // before now.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
}

class ChangedFiles : public WindowTest {
protected:
    ChangedFiles() {
        // The sample files must be there before the projects that name them are opened. The .lis
        // brings up frmEditKZPrj and the .prj brings up frmEditPrj, and the tests below drive
        // both.
        folder.AddSample();
        OpenLis("sample.lis");
        OpenPrj("sample.prj");
    }

    /// The soil file, written by another program with another VKS.
    QByteArray ChangeSoilElsewhere() {
        // The replacement is made in memory and then written. If the sample did not hold 1.2E-05,
        // the same bytes would go back and the tests would see no change at all.
        folder.Write("inputs/sample.iso",
                     folder.Read("inputs/sample.iso").replace("1.2E-05", "3.4E-05"));
        return folder.Read("inputs/sample.iso");
    }

    // Each run that starts has a console, so an empty list means that no model was launched.
    bool ModelStarted() const { return !OpenConsoles().isEmpty(); }
};

// The value is typed before the file changes, so both sides have something to lose and the editor
// has to ask. The No answers come first because a Yes ends the conflict.
TEST_F(ChangedFiles, AnEditorAsksBeforeItsSaveWritesOverWhatAnotherProgramWrote) {
    Window("frmEditPrj").Click("cmdEditISO");
    Window("frmEditiso").Type("txtSav", ".2");
    const QByteArray theirs = ChangeSoilElsewhere();

    // Their file is kept when the user says No, and what the user typed stays on the screen.
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), false);
    Window("frmEditiso").Click("cmdSaveiso");
    EXPECT_EQ(folder.Read("inputs/sample.iso"), theirs);
    EXPECT_TRUE(IsShown("frmEditiso"));
    EXPECT_EQ(Window("frmEditiso").Text("txtSav"), ".2");

    // A Run asks as the Save does, and starts nothing on a No.
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), false);
    // A refused question during a run is followed by this message, so two prompts are queued for
    // one click.
    prompts.ExpectMessage("The run was not started");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_FALSE(ModelStarted());
    EXPECT_EQ(folder.Read("inputs/sample.iso"), theirs);

    // On a Yes the whole form is written: the editor's own 1.2E-05 comes back in place of their
    // 3.4E-05, next to the typed .2.
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), true);
    Window("frmEditiso").Click("cmdSaveiso");
    EXPECT_THAT(folder.Read("inputs/sample.iso"), HasText("1.2E-05   .2 "));
    // From now on the file is the editor's own again.
    Window("frmEditiso").Type("txtSav", ".3");
    // No question is queued here. The save before it must have made the editor take the bytes on
    // disk as its own.
    Window("frmEditiso").Click("cmdSaveiso");
    EXPECT_THAT(folder.Read("inputs/sample.iso"), HasText("1.2E-05   .3 "));
}

// With nothing typed there is nothing of the user's to keep, so the stale window closes with a
// message instead of a question, and its Save writes nothing. Opened again, it shows their
// 3.4E-05.
TEST_F(ChangedFiles, AnEditorWithNothingTypedGoesBeforeItsButtonActs) {
    Window("frmEditPrj").Click("cmdEditISO");
    const QByteArray theirs = ChangeSoilElsewhere();
    prompts.ExpectMessage(
        "inputs/sample.iso has changed since this window showed it, so the "
        "window was closed before it acted.");
    Window("frmEditiso").Click("cmdSaveiso");
    EXPECT_FALSE(IsShown("frmEditiso"));
    EXPECT_EQ(folder.Read("inputs/sample.iso"), theirs);
    Window("frmEditPrj").Click("cmdEditISO");
    EXPECT_THAT(Window("frmEditiso").Text("txtKs"), HasText("3.4E-05"));
}

TEST_F(ChangedFiles, TheSameBytesWrittenAgainAreNoChange) {
    Window("frmEditPrj").Click("cmdEditISD");
    Window("frmEditisd").Type("txtCI", ".9");
    // The file's time is moved an hour back and the same bytes are then written again. A check
    // that went by the time alone would ask here, and no question is queued.
    Age(folder, "inputs/sample.isd");
    Touch(folder, "inputs/sample.isd");
    Window("frmEditisd").Click("cmdSaveisd");
    EXPECT_TRUE(IsShown("frmEditisd"));
    EXPECT_THAT(folder.Read("inputs/sample.isd"), HasText(".9"));

    // A file of the same length with other bytes, long after the editor read it, is a change.
    Window("frmEditPrj").Click("cmdEditISO");
    Age(folder, "inputs/sample.iso");
    Window("frmEditiso").Type("txtSav", ".2");
    // 1.2E-05 and 1.3E-05 are both seven characters long, so the length of the file cannot give
    // the change away and the bytes have to be compared.
    folder.Write("inputs/sample.iso",
                 folder.Read("inputs/sample.iso").replace("1.2E-05", "1.3E-05"));
    prompts.ExpectQuestion(folder.Path("inputs/sample.iso"), false);
    Window("frmEditiso").Click("cmdSaveiso");
}

TEST_F(ChangedFiles, ARunSavesWhatEveryOpenInputEditorShows) {
    Window("frmEditPrj").Click("cmdEditISO");
    Window("frmEditiso").Type("txtKs", "2.5E-05");
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Click("cmdEditSegProp");
    // Not yet taken with Done.
    Window("frmEditSegProp").Type("txtSegProp", "3, .3, .04\n8, .4, .02\n");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_THAT(folder.Read("inputs/sample.iso"), HasText("2.5E-05"));
    // The table's text becomes a count and one line for each segment: two typed lines give 2, and
    // "3, .3, .04" is written without its commas. This is checked before the console is finished,
    // since the model needs the files saved first.
    EXPECT_THAT(folder.Read("inputs/sample.ikw"),
                HasText(" 2\r\n 3   .3   .04\r\n 8   .4   .02\r\n"));
    EXPECT_THAT(FinishConsole(), HasText("Wrote output\\sample.osp"));
    EXPECT_TRUE(IsShown("frmEditiso"));
}

TEST_F(ChangedFiles, SegmentsTypedOrTakenAreNotDroppedWhenTheirFileChanges) {
    const QByteArray ours = folder.Read("inputs/sample.ikw");
    // In the first round the segments stand only in the open table; in the second, Done has handed
    // them to the editor. Both count as the user's work and must lead to the question.
    for (const bool taken : {false, true}) {
        // The round before ended by saving its segments, so the file is put back before the editor
        // reads it again.
        folder.Write("inputs/sample.ikw", ours);
        Window("frmEditPrj").Click("cmdEditKW");
        Window("frmEditikw").Click("cmdEditSegProp");
        Window("frmEditSegProp").Type("txtSegProp", "3, .3, .04\n8, .4, .02\n");
        if (taken) {
            Window("frmEditSegProp").Click("cmdDone");
        }
        // `replace` changes the array it is called on, so it gets a copy and `ours` stays fit for
        // the next round.
        const QByteArray theirs = QByteArray(ours).replace("\r\n 50\r\n", "\r\n 9\r\n");
        folder.Write("inputs/sample.ikw", theirs);
        prompts.ExpectQuestion(folder.Path("inputs/sample.ikw"), false);
        prompts.ExpectMessage("The run was not started");
        Window("frmEditPrj").Click("cmdRunProj");
        EXPECT_FALSE(ModelStarted());
        EXPECT_EQ(folder.Read("inputs/sample.ikw"), theirs);
        EXPECT_TRUE(IsShown("frmEditikw"));
        // Done closes the table, so it is still on the screen just in the round that did not press
        // it.
        EXPECT_EQ(IsShown("frmEditSegProp"), !taken);

        prompts.ExpectQuestion(folder.Path("inputs/sample.ikw"), true);
        Window("frmEditikw").Click("cmdSaveikw");
        EXPECT_THAT(folder.Read("inputs/sample.ikw"),
                    HasText(" 2\r\n 3   .3   .04\r\n 8   .4   .02\r\n"));
        // Closes the editor so that the next round opens a fresh one. The save above made the file
        // its own, so no question is due.
        Window("frmEditikw").Click("cmdSaveExitikw");
    }
}

TEST_F(ChangedFiles, TheSourceAreaRunAsksBeforeWritingOverItsChangedInput) {
    Window("frmEditKZPrj").Click("cmdOpenKZProj");
    Window("frmEditKZ").Type("TextRainfall", "50");
    // The blanks around 55 keep the replacement to a whole value and away from digits inside
    // another number.
    folder.Write("inputs/sample.inp", folder.Read("inputs/sample.inp").replace(" 55 ", " 60 "));
    const QByteArray theirs = folder.Read("inputs/sample.inp");
    prompts.ExpectQuestion(folder.Path("inputs/sample.inp"), false);
    prompts.ExpectMessage("The run was not started");
    Window("frmEditKZPrj").Click("cmdRunProj");
    EXPECT_FALSE(ModelStarted());
    EXPECT_EQ(folder.Read("inputs/sample.inp"), theirs);
    EXPECT_EQ(Window("frmEditKZ").Text("TextRainfall"), "50");
}

TEST_F(ChangedFiles, ARunWhoseSaveIsRefusedStartsNoModel) {
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Type("txtfwidth", "4");
    // The line that changes from 50 to 9 is matched with its line ends, so no other 50 is touched.
    // The typed 4 is in the editor itself this time, not in its segment table.
    folder.Write("inputs/sample.ikw",
                 folder.Read("inputs/sample.ikw").replace("\r\n 50\r\n", "\r\n 9\r\n"));
    const QByteArray theirs = folder.Read("inputs/sample.ikw");
    prompts.ExpectQuestion(folder.Path("inputs/sample.ikw"), false);
    prompts.ExpectMessage("The run was not started");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_FALSE(ModelStarted());
    EXPECT_EQ(folder.Read("inputs/sample.ikw"), theirs);
    EXPECT_TRUE(IsShown("frmEditikw"));
}

TEST_F(ChangedFiles, ARunSavesAnEditorUnderTheNewNameThatItWasSavedTo) {
    Window("frmEditPrj").Click("cmdEditISO");
    Window("frmEditiso").Type("txtISOFile", "inputs\\north.iso");
    Window("frmEditiso").Click("cmdSaveiso");
    // The save under a new name also changes the project's box. The run below relies on this: an
    // editor whose file the project no longer names would be closed unsaved.
    EXPECT_EQ(Window("frmEditPrj").Text("txtSoilPropFile"), "inputs\\north.iso");
    Window("frmEditiso").Type("txtSav", ".3");
    Window("frmEditPrj").Click("cmdRunProj");
    EXPECT_THAT(folder.Read("inputs/north.iso"), HasText("1.2E-05   .3 "));
    EXPECT_TRUE(IsShown("frmEditiso"));
    FinishConsole();
}

// Three saves go to sample.iso, north.iso and sample.iso again. An editor that remembered just its
// latest file would take the first for a stranger's on the way back and ask, and no question is
// queued.
TEST_F(ChangedFiles, AFileThatTheEditorSavedBeforeAnotherIsStillItsOwn) {
    Window("frmEditPrj").Click("cmdEditISO");
    const WindowDriver soil = Window("frmEditiso");
    soil.Type("txtSav", ".2");
    soil.Click("cmdSaveiso");
    soil.Type("txtISOFile", "inputs\\north.iso");
    soil.Click("cmdSaveiso");
    // Back to the first file, which holds what this editor wrote there: nobody else has written it.
    soil.Type("txtISOFile", "inputs\\sample.iso");
    soil.Type("txtSav", ".3");
    soil.Click("cmdSaveiso");
    EXPECT_THAT(folder.Read("inputs/sample.iso"), HasText("1.2E-05   .3 "));
}

TEST_F(ChangedFiles, TheSegmentTableClosesWithItsEditor) {
    Window("frmEditPrj").Click("cmdEditKW");
    Window("frmEditikw").Click("cmdEditSegProp");
    Window("frmEditSegProp").Type("txtSegProp", "3, .3, .04\n8, .4, .02\n");
    // Closes the widget itself instead of clicking a button, so the table has to follow its editor
    // however that is closed.
    bench.Desk().Find("frmEditikw")->close();
    // No run would take the table that it showed.
    EXPECT_FALSE(IsShown("frmEditSegProp"));
}

TEST_F(ChangedFiles, TheInputThatTheProjectNamesIsTheOneSavedAndRun) {
    // An editor open on the project's file, with a value typed; then the project names another.
    const struct {
        // `Shown` is a piece of the project's file and `Theirs` is what stands in its place in the
        // other file, which tells the two apart. `Listed` is the project file that must name the
        // other input after the run.
        const char *Project, *Edit, *Editor, *Box, *Value, *FileBox, *File, *Other, *Shown, *Theirs,
            *Listed;
    } cases[] = {
        {"frmEditPrj", "cmdEditKW", "frmEditikw", "txtfwidth", "4", "txtOverLandFile",
         "inputs/sample.ikw", "inputs/wide.ikw", "\r\n 50\r\n", "\r\n 70\r\n", "sample.prj"},
        {"frmEditKZPrj", "cmdOpenKZProj", "frmEditKZ", "TextRainfall", "50", "txtKZInpFile",
         "inputs/sample.inp", "inputs/other.inp", " 55 ", " 77 ", "sample.lis"},
    };
    for (const auto& input : cases) {
        SCOPED_TRACE(input.Editor);
        const QString other = input.Other;
        folder.Write(other, folder.Read(input.File).replace(input.Shown, input.Theirs));
        const QByteArray ours = folder.Read(input.File);
        Window(input.Project).Click(input.Edit);
        Window(input.Editor).Type(input.Box, input.Value);
        Window(input.Project).Type(input.FileBox, QString(other).replace('/', '\\'));
        // The run must drop the typed value: it belongs to a file that the project has given up.
        // With the first row, the 4 reaches neither sample.ikw nor wide.ikw, which keeps its 70,
        // and sample.prj now names inputs\wide.ikw.
        Window(input.Project).Click("cmdRunProj");
        EXPECT_FALSE(IsShown(input.Editor));
        EXPECT_EQ(folder.Read(input.File), ours);
        EXPECT_THAT(folder.Read(input.Listed),
                    HasText(QString(other).replace('/', '\\').toLatin1()));
        EXPECT_THAT(folder.Read(other), HasText(input.Theirs));
        FinishConsole();
    }
}

TEST_F(ChangedFiles, AWindowPickedFromTheWindowMenuIsLookedAtFirst) {
    Window("frmEditPrj").Click("cmdEditIRN");
    Window("frmEditIrn").Click("cmdPlot");
    folder.Write("inputs/sample.irn",
                 folder.Read("inputs/sample.irn").replace("3.62688E-07", "3.72688E-07"));
    QMenu* windows = QMenu::menuInAction(&bench.Main().Action("mnuWindow"));
    // Qt emits this signal just before a menu is shown. Here it is sent by hand without opening
    // the menu, and the items are read after it.
    emit windows->aboutToShow();
    const QList<QAction*> items = windows->actions();
    const auto hyetograph = std::ranges::find_if(
        items, [](const QAction* item) { return item->text().contains("Hyetograph"); });
    // Stops the test here if there is no such item, since the iterator is dereferenced below.
    ASSERT_NE(hyetograph, items.end());
    prompts.ExpectMessage("inputs/sample.irn has changed since this window showed it");
    (*hyetograph)->trigger();
    // The plot was opened from the rainfall editor, so both show the old series and both must go.
    EXPECT_FALSE(IsShown("frmplthyet"));
    EXPECT_FALSE(IsShown("frmEditIrn"));
}

}  // namespace
}  // namespace lorven::test
