// No project is saved with, or run on, another project's values.

#include <QDir>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "support/analysis_fixture.h"
#include "support/consoles.h"
#include "support/rival_projects.h"

namespace lorven::test {
namespace {

// A fragment of the message a run gives when an input of the project has not been read; it is
// expected below for two different causes, the run button and the sensitivity menu.
constexpr const char* kUnread = "couldn't be read, so nothing is run";

class ProjectSafety : public AnalysisTest {
protected:
    WindowDriver Strip() const { return Window("frmEditPrj"); }
    WindowDriver Field() const { return Window("frmEditKZPrj"); }

    /// Writes b.prj or b.lis: the sample's project of that name, with every file called "b".
    void WriteB(const QString& sample) const {
        // right(4) takes the extension, so sample-wq.prj becomes b.prj. "sample-wq" has to be
        // replaced before "sample", as the other order would turn it into "b-wq". Just the project
        // file is written: the inputs it then names, such as inputs/b.inp, exist only if a test
        // writes them.
        folder.Write('b' + sample.right(4),
                     folder.Read(sample).replace("sample-wq", "b").replace("sample", "b"));
    }

    /// The action has to ask before it replaces the file, and a No has to stop it.
    void ExpectDeclined(const QString& path, const std::function<void()>& action) {
        // The content is read before the action, so a file that was replaced in spite of the No
        // shows up as a difference.
        const QByteArray before = ReadFile(path);
        // The No is lined up before the action, because the question comes up while the action is
        // still running.
        prompts.ExpectQuestion(path, false);
        action();
        EXPECT_EQ(ReadFile(path), before);
        // A declined action must not have started a program either, so no console may be open.
        EXPECT_TRUE(OpenConsoles().isEmpty());
    }
    /// The same for a run, which then says that it was not started.
    void ExpectRunDeclined(const QString& path, const std::function<void()>& run) {
        // The question is registered by ExpectDeclined before this lambda runs, so the message is
        // expected second: first the No, then the notice that nothing was started.
        ExpectDeclined(path, [&] {
            prompts.ExpectMessage("The run was not started");
            run();
        });
    }
};

TEST_F(ProjectSafety, AProjectReplacesNoFileButItsOwnUnasked) {
    // Both kinds of project go through the same steps; the table holds the menu items, window, box
    // and button by which they differ.
    const struct {
        QString Name;
        const char *Open, *SaveAs, *Editor, *NameBox, *Save;
    } kinds[] = {
        {"sample.prj", "mnuOpen", "mnuSaveAs", "frmEditPrj", "txtProjName", "cmdSavePRJ"},
        {"sample.lis", "mnuOpenKZProj", "mnuSaveKZprj", "frmEditKZPrj", "txtKZProjName",
         "cmdPrjSave"},
    };
    programFolder.AddSample();
    QDir().mkpath(folder.Path("other"));
    for (const auto& kind : kinds) {
        // The answer for the file dialog is set before the menu item is clicked, since the dialog
        // opens during the click.
        const auto choose = [&](const char* item, const QString& path) {
            prompts.ChooseFile(path);
            Menu(item);
        };
        const auto run = [&] { Window(kind.Editor).Click("cmdRunProj"); };
        const QString own = folder.Path(kind.Name);
        choose(kind.Open, own);
        run();
        FinishConsole();

        const QString backup = "b" + kind.Name.right(4);
        // Save As puts the copy into other/ and gives the open project the name b.prj or b.lis. A
        // run writes that name in the project directory instead, where a foreign file is now
        // waiting, so having saved other/b.prj must not count as leave to replace it.
        choose(kind.SaveAs, folder.Path("other/" + backup));
        const QString rival = folder.Write(backup, "another project");
        ExpectRunDeclined(rival, run);
        // One Yes is expected for two runs: the first replaces the foreign file, which from then
        // on is the project's own, so the second must not ask again.
        prompts.ExpectQuestion(rival, true);
        for (int time = 0; time < 2; ++time) {
            run();
            FinishConsole();
        }
        // The foreign text has given way to the project, recognised by its output names.
        EXPECT_THAT(ReadFile(rival), HasText("output\\sample"));

        // A name typed without an extension is checked as it stands: the question has to be about
        // the file "lorv" itself.
        Window(kind.Editor).Type(kind.NameBox, "lorv");
        ExpectDeclined(folder.Path("lorv"), [&] { Window(kind.Editor).Click(kind.Save); });

        choose(kind.Open, own);
        // The program folder holds a sample of the same name. Having opened sample.prj in one
        // directory gives no right to replace its namesake in another, so moving the project
        // directory has to bring the question back.
        bench.ConfigValues.ProjDir = programFolder.Path();
        ExpectRunDeclined(programFolder.Path(kind.Name), run);
        // Put back for the second kind of project, whose steps start from the test folder again.
        bench.ConfigValues.ProjDir = folder.Path();
    }
}

TEST_F(ProjectSafety, AnInputEditorReplacesNoFileButItsOwnUnasked) {
    programFolder.AddSample();
    OpenPrj("sample.prj");
    Strip().Click("cmdEditKW");
    // The editor holds the values of sample.ikw, while the typed name belongs to the input of
    // sample-wq, which already exists.
    Window("frmEditikw").Type("txtIKWFile", "inputs\\sample-wq.ikw");
    ExpectDeclined(folder.Path("inputs/sample-wq.ikw"),
                   [&] { Window("frmEditikw").Click("cmdSaveExitikw"); });
    // After the No the editor stays open, so its values are not lost, and the project still names
    // its old input, down to the two trailing blanks of the box.
    EXPECT_TRUE(IsShown("frmEditikw"));
    EXPECT_EQ(Strip().Text("txtOverLandFile"), "inputs\\sample.ikw  ");

    // What a damaged file holds isn't in the form.
    const QString damaged = folder.Write("inputs/sample.iso", "1 2 3");
    prompts.ExpectMessage(damaged + "\nLine: 1");
    Strip().Click("cmdEditISO");
    ExpectDeclined(damaged, [&] { Window("frmEditiso").Click("cmdSaveExitiso"); });

    OpenLis("sample.lis");
    Field().Click("cmdOpenKZProj");
    // The typed value makes the source-area input differ from its file, so a run has to write it
    // first. With the project directory moved, that write would land on the program folder's
    // sample.inp.
    Window("frmEditKZ").Type("TextCN", "60");
    bench.ConfigValues.ProjDir = programFolder.Path();
    ExpectRunDeclined(programFolder.Path("inputs/sample.inp"),
                      [&] { Field().Click("cmdRunProj"); });
    // The unsaved 60 is still there to be saved elsewhere.
    EXPECT_TRUE(IsShown("frmEditKZ"));
}

TEST_F(ProjectSafety, NoRunStartsUntilAnUnreadInputHasAFile) {
    OpenPrj("sample.prj");
    WriteB("sample-wq.prj");
    // simplified() reduces each stretch of white space to one blank, so the comparison below is
    // about the entries and not about line ends or padding.
    const QByteArray project = folder.Read("b.prj").simplified();
    const QString damaged = folder.Write("inputs/b.ikw", "title\r\n 5\r\n");
    prompts.ExpectMessage(damaged + "\nLine: 3");
    OpenPrj("b.prj");
    // An input that couldn't be read leaves its box on the Untitled name, not on the file whose
    // values are not in the form.
    EXPECT_EQ(Strip().Text("txtOverLandFile"), "inputs\\Untitled.ikw");

    // This window has to be open before the third of the runs below can click its button.
    Menu("mnuOpenExec");
    const std::function<void()> runs[] = {
        [&] { Strip().Click("cmdRunProj"); },
        [&] { Menu("mnuExecCurrentProj"); },
        [&] { Window("frmExec").Click("cmdCurrent"); },
    };
    // The first refusal must not settle the matter: the other two roads have to name the damaged
    // file as well.
    for (const auto& run : runs) {
        prompts.ExpectMessage(damaged);
        run();
    }
    // Although the box now shows Untitled.ikw, saving has to keep the entry inputs\b.ikw, or the
    // project would lose its link to the damaged file.
    Strip().Click("cmdSavePRJ");
    EXPECT_EQ(folder.Read("b.prj").simplified(), project);
    EXPECT_FALSE(folder.Has("tempbat.bat") || folder.Has("inputs/Untitled.ikw"));

    // Every road writes the tick into the overland-flow file.
    const QByteArray withoutFlag = folder.Read("inputs/sample.ikw");
    // Typing the name of a readable file gives the input a file again, and with that the same
    // three roads have to start the run.
    Strip().Type("txtOverLandFile", "inputs\\sample.ikw");
    for (const auto& run : runs) {
        folder.Write("inputs/sample.ikw", withoutFlag);
        run();
        FinishConsole();
        EXPECT_THAT(folder.Read("inputs/sample.ikw"), HasText("\r\n 1\r\n---"));
    }

    // WriteB made no b.irn. The failed attempt to edit it marks this input as unread, so a run is
    // refused again although the overland-flow file is now in order.
    prompts.ExpectMessage("b.irn");
    Strip().Click("cmdEditIRN");
    prompts.ExpectMessage(kUnread);
    Strip().Click("cmdRunProj");
    // The sensitivity analysis asks for a project first. With that dialog cancelled the current
    // project is left, and it is refused for its unread input before the menu item gives up.
    prompts.ExpectMessage("Please Open");
    prompts.CancelFile();
    prompts.ExpectMessage(kUnread);
    prompts.ExpectMessage("You must select a LORV project");
    Menu("mnuLorvSensParam");
}

TEST_F(ProjectSafety, AMissingSourceAreaInputStopsTheRunWithItsEditorOpen) {
    OpenLis("sample.lis");
    Field().Click("cmdOpenKZProj");
    // A value typed for sample.lis is pending here. It must not end up in the input of the project
    // opened next.
    Window("frmEditKZ").Type("TextCN", "60");
    // b.lis names inputs/b.inp, which is not written, so that input is missing when the project is
    // opened.
    WriteB("sample.lis");
    const std::pair<std::function<void()>, const char*> roads[] = {
        {[&] { OpenLis("b.lis"); }, "inputs/b.inp"},
        {[&] { Menu("mnuNewKZProj"); }, "inputs/Untitled.inp"},
    };
    for (const auto& [open, input] : roads) {
        open();
        // Tried twice, because the first failure must neither create the file nor count as having
        // read it.
        for (int time = 0; time < 2; ++time) {
            prompts.ExpectMessage("OpenFileKZ: Can't open file: " + folder.Path(input));
            Menu("mnuKZExecCurrent");
            EXPECT_TRUE(IsShown("frmEditKZ"));
            EXPECT_FALSE(folder.Has(input) || folder.Has("tempbat.bat"));
        }
    }
    // The last road left the new Untitled project open. Saving its editor writes the input that
    // was missing, and after that the same menu item starts the run.
    Window("frmEditKZ").Click("CmdSaveClose");
    Menu("mnuKZExecCurrent");
    FinishConsole();
}

TEST_F(ProjectSafety, NothingOfAProjectOutlastsItByAnyRoad) {
    folder.Write(
        "b.prj",
        folder.Read("sample.prj").replace("output\\sample", "output\\b").replace("osp=", "x="));
    // Four ways to put another project in place of the open one: opening it, the uncertainty
    // analysis, the calibration and a new project.
    const std::function<void()> roads[] = {
        [&] { OpenPrj("b.prj"); },
        [&] {
            ExpectProjectQuestion("b.prj");
            Menu("mnuUncertlorv");
        },
        [&] {
            ExpectProjectQuestion("b.prj");
            prompts.ExpectMessage("measured data");
            prompts.ChooseFile(folder.Path("inverse/sample-hydrograph.txt"));
            Menu("mnuInvFlow");
        },
        [&] { Menu("mnuNew"); },
    };
    for (const auto& road : roads) {
        // Each road starts from sample-wq.prj with its editors open, so there is something that
        // could be left behind.
        OpenPrj("sample-wq.prj");
        for (const char* button : {"cmdEditISO", "cmdEditIRN", "cmdEditIWQ", "cmdEditKW"}) {
            Strip().Click(button);
        }
        // This button sits in the overland-flow editor, which the loop above has just opened.
        Window("frmEditikw").Click("cmdEditSegProp");
        road();
        for (const char* editor :
             {"frmEditiso", "frmEditIrn", "frmEditIwqTalso", "frmEditikw", "frmEditSegProp"}) {
            EXPECT_FALSE(IsShown(editor)) << editor;
        }
        for (const char* box : {"txtIwq", "txtOwq", "txtOspFile"}) {
            EXPECT_THAT(Strip().Text(box), testing::Not(HasText("sample-wq")));
        }
        // The box has to be ticked for the new project and clear for b.prj; a tick that merely
        // stayed from sample-wq.prj would fail for b.prj.
        EXPECT_EQ(Strip().IsChecked("chkWQ"), Strip().Text("txtProjName") == "Untitled.prj");
    }
    // The last road was mnuNew, so this names and saves the new project. Its output name has to
    // follow the typed name and not that of sample-wq.
    Strip().Type("txtProjName", "c.prj");
    Strip().Click("cmdSavePRJ");
    EXPECT_THAT(folder.Read("c.prj"), HasText("owq=output\\c.owq"));
}

TEST_F(ProjectSafety, ARunLeavesAnUntouchedSourceAreaInputAsItIs) {
    OpenLis("sample.lis");
    Field().Click("cmdOpenKZProj");
    Window("frmEditKZ").Type("TextCN", "60");
    WriteB("sample.lis");
    // The extra line makes the file differ from sample.inp, so a run that wrote the pending or the
    // copied values over it would be noticed.
    const QByteArray input = folder.Read("inputs/sample.inp") + "Measured in May\r\n";
    folder.Write("inputs/b.inp", input);
    OpenLis("b.lis");
    // The 60 typed for sample.lis must not mark the newly opened input as changed, or the run
    // would write it.
    EXPECT_FALSE(bench.Kz.KzInputDirty);
    Field().Click("cmdRunProj");
    FinishConsole();
    EXPECT_EQ(folder.Read("inputs/b.inp"), input);
}

TEST_F(ProjectSafety, TheCalibrationTakesNoNamesake) {
    // An empty file of the same name as the sample in the project directory. Going by name alone,
    // the calibration would take the sample's values for the chosen file.
    folder.Write("other/sample.prj", "");
    ExpectProjectQuestion("other/sample.prj");
    prompts.ExpectMessage("The project directory: " + folder.Path());
    prompts.ExpectMessage("measured data");
    prompts.ChooseFile(folder.Path("inverse/sample-hydrograph.txt"));
    Menu("mnuInvFlow");
    // The name box still shows the pattern, so the refused name was not taken over.
    EXPECT_EQ(Window("frmInvFlow").Text("txtFileName"), "*.prj");
}

TEST_F(ProjectSafety, AProjectDirectoryOfDotSlashStaysWhereTheProgramStarted) {
    bench.ConfigValues.ProjDir = kCurrentFolder;
    OpenPrj("sample.prj");
    EXPECT_EQ(Strip().Text("txtWorkingDir"), kCurrentFolder);
    // Saved once at the start, so the comparisons in the loop are between two texts written by the
    // same button.
    Strip().Click("cmdSavePRJ");
    const QByteArray project = folder.Read("sample.prj").simplified();
    // Each leaves the current folder where its file dialog ended.
    const std::pair<QString, std::function<void()>> moves[] = {
        {"output",
         [&] {
             Strip().Click("cmdViewOutputs");
             prompts.ChooseFile(folder.Path("output/sample.osp"));
             Window("frmOutText").Click("cmdViewSum");
         }},
        {"inputs",
         [&] {
             prompts.ChooseFile(folder.Path("inputs/sample.iso"));
             Strip().Click("cmdBrowseISO");
         }},
    };
    folder.Write("output/sample.osp", "");
    for (const auto& [movedTo, move] : moves) {
        move();
        // An ASSERT, since the rest proves nothing unless the dialog has really moved the current
        // folder.
        ASSERT_EQ(QDir::currentPath(), folder.Path(movedTo));
        RemoveFile(folder.Path("output/sample.osp"));
        Strip().Click("cmdRunProj");
        EXPECT_THAT(FinishConsole(), HasText("Wrote output\\sample.osp")) << movedTo.toStdString();
        Strip().Click("cmdSavePRJ");
        EXPECT_EQ(folder.Read("sample.prj").simplified(), project) << movedTo.toStdString();
        // A relative path resolved in the wrong place would leave traces such as inputs/sample.prj
        // or inputs/inputs.
        EXPECT_FALSE(folder.Has(movedTo + "/sample.prj") || folder.Has(movedTo + "/inputs"));
    }
}

/// Every project of the project directory has a namesake in another folder, with other values.
class ProjectsElsewhere : public WindowTest {
protected:
    // The member rivals is built before this body runs, so it is there when the two projects are
    // opened. The result of ChangedFiles is dropped, so whatever opening them touched is not held
    // against a test.
    ProjectsElsewhere() {
        OpenLis("a.lis");
        OpenPrj("a.prj");
        rivals.ChangedFiles();
    }

    // Without a name this is the other folder itself; with "b.prj" it is the file of that name
    // inside it.
    QString Elsewhere(const QString& name = {}) const {
        return folder.Path(RivalProjects::kOtherDirectory + (name.isEmpty() ? name : '/' + name));
    }
    void AskFor(const char* kind, const QString& path) {
        prompts.ExpectMessage(QString("Please Open a Current %1 Project File").arg(kind));
        prompts.ChooseFile(path);
    }
    // The message has to give both folders, so the user can see why a name that exists in both is
    // refused.
    void ExpectRefusal(const QString& name, const QString& folderOfIt, const QString& projectDir) {
        prompts.ExpectMessage(QString("The files of %1 lie outside the project directory, where "
                                      "the same names may belong to another project.\nTheir "
                                      "folder: %2\nThe project directory: %3\n")
                                  .arg(name, folderOfIt, projectDir));
    }
    void ExpectRefusal(const QString& name) { ExpectRefusal(name, Elsewhere(), folder.Path()); }
    /// The project is in the project directory: the folder typed in its place is what is wrong.
    void ExpectTypedFolderRefused() {
        prompts.ExpectMessage(QString("The working directory %1 is not the project directory %2, "
                                      "in which projects are saved, edited and run.")
                                  .arg(Elsewhere(), folder.Path()));
    }

    RivalProjects rivals{folder};
};

TEST_F(ProjectsElsewhere, AreRefusedByEveryRoadThatTakesTheirNamesInTheProjectDirectory) {
    const auto choose = [&](const QString& name) {
        prompts.ChooseFile(Elsewhere(name));
        ExpectRefusal(name);
    };
    // Like AskFor, but the chosen file lies elsewhere, so its refusal is expected straight after
    // the dialog.
    const auto ask = [&](const char* kind, const QString& name) {
        prompts.ExpectMessage(QString("Please Open a Current %1 Project File").arg(kind));
        choose(name);
    };
    // Each entry lines up its answers in the order the menu item will ask for them; a.prj is tried
    // too, as it has the name of the project already open.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"mnuOpen", [&] { choose("b.prj"); }},
        {"mnuOpen", [&] { choose("a.prj"); }},
        {"mnuOpenKZProj", [&] { choose("b.lis"); }},
        {"mnuLorvSensParam", [&] { ask("Lorven", "b.prj"); }},
        {"mnuUncertKzLorv",
         [&] {
             ask("KZ", "b.lis");
             ask("Lorven", "b.prj");
         }},
        {"mnuInvFlow",
         [&] {
             ask("Lorven", "b.prj");
             prompts.ExpectMessage("Please open the file with the measured data");
             prompts.CancelFile();
             prompts.ExpectMessage("A text file with the measured data must be selected");
         }},
        // Last, because its window closes the projects when it goes.
        {"mnuSetVFSDesign", [&] { ask("Lorven", "b.prj"); }},
    };
    for (const auto& [item, answers] : roads) {
        answers();
        Menu(item);
        // A refused project must not displace the ones already open.
        EXPECT_EQ(bench.Strip.Name(), "a.prj") << item;
        EXPECT_EQ(bench.Kz.Name(), "a.lis") << item;
        EXPECT_THAT(rivals.ChangedFiles(), testing::IsEmpty()) << item;
    }
}

TEST_F(ProjectsElsewhere, AreToldFromTheProjectDirectoryByAnyOfItsNames) {
    QFile::link(folder.Path(), folder.Path("link"));
    QDir().mkpath(folder.Path("links"));
    QFile::link(folder.Path("b.prj"), folder.Path("links/b.prj"));
    // The last folder of the path in capitals, an accented one among them, so a comparison that
    // folds just the plain letters would not do.
    const QString otherCase = SplitPath(folder.Path()).Directory + "RÍO FIELD";
    // Either side may be the odd spelling: the directory setting, the chosen path, or a link to
    // the project file that lies in another folder.
    const struct {
        QString ProjectDir, Chosen;
    } cases[] = {
        {kCurrentFolder, folder.Path("b.prj")},      {otherCase, folder.Path("b.prj")},
        {folder.Path(), folder.Path("link/b.prj")},  {folder.Path("link"), folder.Path("b.prj")},
        {folder.Path(), folder.Path("links/b.prj")},
    };
    for (const auto& [projectDir, chosen] : cases) {
        bench.ConfigValues.ProjDir = projectDir;
        prompts.ChooseFile(chosen);
        Menu("mnuOpen");
        EXPECT_EQ(bench.Strip.Name(), "b.prj") << projectDir.toStdString();
        Window("frmEditPrj").Click("cmdRunProj");
        FinishConsole();

        // Having accepted one spelling must not loosen the check: the real namesake is still
        // refused under the same setting.
        prompts.ChooseFile(Elsewhere("b.prj"));
        ExpectRefusal("b.prj", Elsewhere(), bench.ProjectDir());
        Menu("mnuOpen");
        // Going back to a.prj makes the name check of the next case meaningful, as b.prj would
        // otherwise still be open from this one.
        OpenPrj("a.prj");
        EXPECT_THAT(rivals.ChangedFiles(), testing::IsEmpty()) << projectDir.toStdString();
    }
}

TEST_F(ProjectsElsewhere, AreNeitherEditedNorSavedNorRunThroughATypedWorkingDirectory) {
    const struct {
        const char *Editor, *WorkingDir, *Edit, *Save, *InputEditor;
    } kinds[] = {
        {"frmEditPrj", "txtWorkingDir", "cmdEditISO", "cmdSavePRJ", "frmEditiso"},
        {"frmEditKZPrj", "txtkzWorkingDir", "cmdOpenKZProj", "cmdPrjSave", "frmEditKZ"},
    };
    for (const auto& kind : kinds) {
        const WindowDriver editor = Window(kind.Editor);
        editor.Type(kind.WorkingDir, Elsewhere());
        // The three buttons are tried one after another with the foreign directory still typed in,
        // and none of them may open the input editor.
        for (const char* button : {kind.Edit, kind.Save, "cmdRunProj"}) {
            ExpectTypedFolderRefused();
            editor.Click(button);
            EXPECT_FALSE(IsShown(kind.InputEditor)) << button;
        }
    }
    // Nor is a value typed into the open source-area input written through it by a Run.
    const WindowDriver field = Window("frmEditKZPrj");
    // The right directory is typed first so that the input editor opens; the foreign one comes
    // after a value has been changed, when there is something to write.
    field.Type("txtkzWorkingDir", folder.Path());
    field.Click("cmdOpenKZProj");
    Window("frmEditKZ").Type("txtDp", "99");
    field.Type("txtkzWorkingDir", Elsewhere());
    ExpectTypedFolderRefused();
    field.Click("cmdRunProj");
    ExpectTypedFolderRefused();
    // The editor's own button would write to the same place, so it has to be refused like the run.
    Window("frmEditKZ").Click("CmdAcceptInput");
    EXPECT_TRUE(OpenConsoles().isEmpty());
    EXPECT_THAT(rivals.ChangedFiles(), testing::IsEmpty());

    const WindowDriver strip = Window("frmEditPrj");

    // Any name of the project directory is the project directory.
    QFile::link(folder.Path(), folder.Path("link"));
    for (const QString& same :
         {folder.Path() + '/', folder.Path("link"), folder.Path("inputs/..")}) {
        strip.Type("txtWorkingDir", same);
        strip.Click("cmdRunProj");
        // The project name in the console's text shows that the run was really started.
        EXPECT_THAT(FinishConsole(), HasText("a.prj")) << same.toStdString();
    }
}

TEST_F(ProjectsElsewhere, AreClosedWhenTheProjectDirectoryIsMovedToTheirNamesakes) {
    // The measured data exist under the same name in both folders, so a calibration left open
    // would find a file after the move and go on without an error.
    for (const QString& directory : {QString(), RivalProjects::kOtherDirectory + QString('/')}) {
        folder.Write(directory + "inverse/measured.txt", CrLf({"0 0 1", "60 1 1"}));
    }
    Window("frmEditPrj").Click("cmdEditISO");
    // An unsaved value: writing it after the move would change the namesake's soil file, which the
    // last check would report.
    Window("frmEditiso").Type("txtKs", "9e-9");
    AskFor("Lorven", folder.Path("a.prj"));
    prompts.ExpectMessage("Please open the file with the measured data");
    prompts.ChooseFile(folder.Path("inverse/measured.txt"));
    Menu("mnuInvFlow");
    // Opens the editor of the measured data, which has to go along with the calibration.
    Window("frmInvFlow").Click("cmdEditMEASHYD");
    Menu("mnuChgIni");
    Window("frmSetIni").Type("txtProjDir", Elsewhere());
    prompts.ExpectMessage(
        "The open projects and the windows of their files were closed, as their files lie in "
        "the previous project directory:\n" +
        folder.Path());
    Window("frmSetIni").Click("cmdAccept");

    // The calibration's names, too, would lead to the namesakes.
    for (const char* window : {"frmEditPrj", "frmEditKZPrj", "frmInvFlow", "frmEditMEASHYD"}) {
        EXPECT_FALSE(IsLoaded(window)) << window;
    }
    EXPECT_FALSE(IsShown("frmEditiso"));
    // With the projects closed there is nothing to run, and the menu item has to say so instead of
    // starting the namesake.
    prompts.ExpectMessage("There is no Current Project");
    Menu("mnuExecCurrentProj");
    EXPECT_TRUE(OpenConsoles().isEmpty());
    EXPECT_THAT(rivals.ChangedFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace lorven::test
