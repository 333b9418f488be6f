/*
 * Drives the graph window through its chain of steps: open the CSV table, save it as a workbook,
 * add the graph, add the titles. Most tests put a shell script in the place of the spreadsheet
 * program, so that the files it leaves behind show what the window asked of it. Expected messages
 * are queued before the action that raises them. The last test runs the real program, if it is
 * installed, and looks into the workbook that it saves.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "charts/windows/excel_graph_window.h"
#include "project/text_file.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

// Two headers are traps: one holds a comma inside quotes, and the other would turn into 2 if it
// were taken for a formula instead of text.
const QByteArray kTable =
    CrLf({"Length, T 1, \"T 2, wet\", =1+1", "2, .5, .7, .9", "4, .2, .4, .6"});

class ExcelGraphs : public WindowTest {
protected:
    /// Copies where the real program converts, and keeps a lock file while it shows a workbook.
    SpreadsheetProgram ScriptedProgram(const QByteArray& convert = R"(cp "$7" "$6/graph.xls")") {
        // The second argument tells the calls apart. When converting, the sixth is the output
        // folder and the seventh the table, so the default copies the table to graph.xls there.
        // The lock file lasts from showing the workbook to the quit command, and each quit adds a
        // line to "quits".
        return {folder.WriteScript("soffice", R"sh(cd "$(dirname "$0")"; mkdir -p viewer
                    case $2 in
                        --headless) )sh" + convert +
                                                  R"sh(;;
                        --norestore) touch viewer/.lock;;
                        .uno:Quit) rm viewer/.lock; echo quit >> quits;;
                    esac)sh"),
                folder.Path()};
    }

    void Open(const SpreadsheetProgram& spreadsheet, const QString& table = "\\output\\g.csv") {
        bench.Desk().RunHandler([&] {
            ExcelGraphWindow::Open(bench.Desk(), folder.Path(), {table, "Title", "X", "Y", 3},
                                   spreadsheet);
        });
    }

    // The workbook is g.xls even for the table g.v2.csv, which is why only the first message
    // depends on the table's name.
    void ExpectChain(const QString& table = "g.csv") {
        prompts.ExpectMessage("File CSV opened: " + folder.Path("output/" + table));
        for (const char* step : {"File XLS saved: ", "File with Graph: ", "Graph with Titles: "}) {
            prompts.ExpectMessage(step + folder.Path("output/g.xls"));
        }
    }

    QStringList EnabledButtons() {
        QStringList names = {"CmdOpen", "CmdTitle", "CmdClose", "CmdExit"};
        // Removing the disabled names keeps the order of the list, so the tests can compare the
        // joined names as one string.
        names.removeIf(
            [&](const QString& name) { return !Window("frmGraphs").Control(name).isEnabled(); });
        return names;
    }
};

TEST_F(ExcelGraphs, TheChainEndsWithTheWorkbookShownAndClosesOnlyThat) {
    folder.Write("output/g.csv", kTable);
    ExpectChain();
    Open(ScriptedProgram());
    const WindowDriver window = Window("frmGraphs");
    EXPECT_EQ(EnabledButtons().join(' '), "CmdTitle CmdClose CmdExit");
    EXPECT_TRUE(folder.Has("viewer/.lock"));

    prompts.ExpectMessage("File saved with Graph: ");
    window.Click("CmdClose");
    EXPECT_EQ(EnabledButtons().join(' '), "CmdOpen CmdExit");
    EXPECT_FALSE(folder.Has("viewer/.lock"));

    ExpectChain();
    window.Click("CmdOpen");
    // Exit with a workbook still shown must quit the program too, which makes the second line in
    // "quits".
    window.Click("CmdExit");
    EXPECT_EQ(folder.Read("quits"), "quit\nquit\n");
}

TEST_F(ExcelGraphs, AWorkbookThatTheUserHasChangedIsNotReplacedUnasked) {
    folder.Write("output/g.v2.csv", kTable);
    prompts.ExpectMessage("Pick a correct file");
    ExpectChain("g.v2.csv");
    Open(ScriptedProgram(), "\\output\\g.v2.csv");

    // Other bytes in the workbook stand for the user's own changes. The title step then asks for a
    // file name and saves there instead of replacing g.xls.
    folder.Write("output/g.xls", "the user's formatting");
    prompts.ChooseFile(folder.Path("output/new.xls"));
    prompts.ExpectMessage("Graph with Titles: " + folder.Path("output/new.xls"));
    Window("frmGraphs").Click("CmdTitle");
    EXPECT_EQ(folder.Read("output/g.xls"), "the user's formatting");
}

TEST_F(ExcelGraphs, AFailedStepSaysSoAndStopsTheChain) {
    // The cases fail ever later in the chain: a table one byte over the size limit, no program to
    // start, and a converter that ends without an error but writes no workbook.
    const struct {
        QByteArray Table;
        SpreadsheetProgram Spreadsheet;
        QStringList Messages;
        const char* Enabled;
    } cases[] = {
        {kTable.leftJustified(kMaxPickedFileBytes + 1),
         ScriptedProgram("true"),
         {"Lorven_Graphs: Cancelling Open File"},
         "CmdOpen CmdExit"},
        {kTable, {{}, {}}, {"No spreadsheet program"}, "CmdOpen CmdExit"},
        {kTable, ScriptedProgram("true"), {"File CSV opened", "didn't save"}, "CmdClose CmdExit"},
    };
    for (const auto& c : cases) {
        folder.Write("output/g.csv", c.Table);
        for (const QString& message : c.Messages) {
            prompts.ExpectMessage(message);
        }
        Open(c.Spreadsheet);
        EXPECT_EQ(EnabledButtons().join(' '), c.Enabled);
        EXPECT_TRUE(IsShown("frmGraphs"));
        EXPECT_FALSE(folder.Has("output/g.xls"));
        Window("frmGraphs").Click("CmdExit");
    }
    // No case got as far as showing a workbook, so there was nothing to quit.
    EXPECT_FALSE(folder.Has("quits"));
}

TEST(ExcelGraph, TheRealProgramSavesATrueXlsFileWithTheChart) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "soffice is not installed";
    }
    const TestFolder folder;
    MdlGraphs::ExcelGraph graph({soffice, folder.Path()});
    graph.OpenCsvInExcel(folder.Write("output/g.csv", kTable));
    graph.SaveCsvAsXls(folder.Path("output/g.xls"));
    graph.MakeExcelXYChart(3);
    // The first bytes are checked because a file of another format could carry the .xls name just
    // as well.
    EXPECT_TRUE(folder.Read("output/g.xls").startsWith("\xD0\xCF\x11\xE0"));

    // The program's flat XML format shows what the file holds.
    const QByteArray settings = QUrl::fromLocalFile(folder.Path("converter")).toEncoded();
    QProcess reader;
    // With a user profile of its own, this process does not hand its work to an soffice that is
    // already running.
    reader.start(soffice, {"-env:UserInstallation=" + settings, "--headless", "--convert-to",
                           "fods", "--outdir", folder.Path(), folder.Path("output/g.xls")});
    ASSERT_TRUE(reader.waitForFinished(120'000));
    const QByteArray contents = folder.Read("g.fods");
    // The three series fill columns B to D, so the last one is read from column D. The named area
    // ends at $D$3 because the table has four columns and three rows, the headers included.
    for (const char* part :
         {"table:name=\"Chart1\"", "chart:scatter", ">Graph Title<", ">Y Axis<", ">T 2, wet<",
          ">=1+1<", "Sheet1.D2:Sheet1.D1000", "table:name=\"DataInp\"", "$Sheet1.$A$1:.$D$3",
          "chart:legend-position=\"end\""}) {
        EXPECT_TRUE(contents.contains(part)) << part;
    }
}

}  // namespace
}  // namespace lorven::test
