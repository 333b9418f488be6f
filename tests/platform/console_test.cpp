/*
 * Runs small shell scripts through the console window to check which arguments reach them, how
 * failures are told and how the window treats keys, a replaced file and closing. Start writes the
 * lines to tempbat.bat and opens a window on it, and FinishConsole gives the text once it is done.
 * The scripts run as separate processes, so a test that looks at one midway has to wait with
 * qWaitFor.
 */
#include <QPlainTextEdit>
#include <QTest>

#include "platform/os/files.h"
#include "support/consoles.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace command_file;

class Console : public testing::Test {
protected:
    ConsoleWindow& Start(const QStringList& lines) {
        WriteLines(folder.Path("tempbat.bat"), lines);
        ConsoleWindow::Start(&owner, folder.Path("tempbat.bat"), folder.Path());
        // Qt adds a new child at the end, so the last one is the window just started.
        return *static_cast<ConsoleWindow*>(owner.children().last());
    }

    TestFolder folder;
    // Declared after the folder, so it is destroyed first, and consoles that are still open go
    // before the folder does.
    QWidget owner;
};

TEST_F(Console, ANameIsOneArgumentWhateverItHolds) {
    // The script notes the number of its arguments and the first one: "a b.prj" must give "1:a
    // b.prj", where a name split at the blank would give "2:a".
    const QString model = folder.WriteScript("a & 100%/model", R"(echo "$#:$1" >>arguments)");
    const QStringList names{"plain.prj",        "a b.prj",        "x&touch y;z.prj",
                            "$(id) `id` *.prj", "%PATH% 5%%.prj", "año поле.prj"};
    QStringList lines{ChangeFolderLine(folder.Path("a & 100%"))};
    for (const QString& name : names) {
        lines << RunLine(model, name);
    }
    Start(lines << kPauseLine);
    FinishConsole();
    // The script writes to a relative path, so finding the file here also proves that the change
    // of folder worked.
    EXPECT_EQ(folder.Read("a & 100%/arguments"), ("1:" + names.join("\n1:") + '\n').toUtf8());

    // A quote would end the quoting and a line break would begin another command, so such names
    // are refused.
    for (const char* unsafe : {"a\" & b.prj", "a\nDel b.prj"}) {
        EXPECT_THAT(ErrorOf([&] { RunLine(model, unsafe); }), HasText("safely"));
    }
}

TEST_F(Console, EveryFailureIsToldAndTheNextLineStillRuns) {
    Start({RunLine(folder.Path("missing"), "a"), RunLine(folder.Write("text", "words"), "a"),
           RunLine(folder.WriteScript("fails", "printf 'bad input' >&2; exit 3"), "a"),
           RunLine(folder.WriteScript("crashes", "kill -KILL $$"), "a"),
           RunLine(folder.WriteScript("works", R"(printf 'one\r\ntwo\r\n')"), "a"), kPauseLine});
    const QString text = FinishConsole();
    EXPECT_THAT(text, HasText("*** The program missing is missing. It belongs in the folder " +
                              folder.Path() + ".\n"));
    // The last part shows that the fifth line still ran and that \r\n comes out as a single line
    // break.
    for (const char* part :
         {"text can't be started", "bad input\n*** ", "fails ended with exit code 3",
          "crashes crashed", "works\" a\none\ntwo\n\nPress any key"}) {
        EXPECT_THAT(text, HasText(part));
    }
}

TEST_F(Console, ItShowsOutputAsItComesAndKeepsItsCommandsWhenTheFileIsReplaced) {
    // The script waits for a file named "go", so the test decides when the first command ends.
    const QString slow =
        folder.WriteScript("slow", "echo started; until [ -e go ]; do sleep 0.01; done");
    const QString next = folder.WriteScript("next", "echo \"ran $1\"");
    ConsoleWindow& first = Start({RunLine(slow, "a"), RunLine(next, "first"), kPauseLine,
                                  DeleteLine(folder.Path("tempbat.bat"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(first).contains("started"); }));
    // A key pressed while the program runs must not be kept and answer the later pause, which is
    // why IsPaused is still expected below.
    QTest::keyClick(first.findChild<QPlainTextEdit*>(), Qt::Key_Space);

    // This writes over tempbat.bat while the first console is in the middle of its own lines.
    EXPECT_THAT(FinishConsole(&Start({RunLine(next, "second"), kPauseLine})),
                HasText("ran second"));
    EXPECT_THAT(TextOf(first), testing::Not(HasText("first")));

    folder.Write("go", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.IsPaused(); }));
    // Copying with the keyboard must not count as the key that ends the pause. The file is still
    // there because the line that deletes it comes after the pause.
    QTest::keyClick(first.findChild<QPlainTextEdit*>(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(folder.Has("tempbat.bat"));
    EXPECT_THAT(FinishConsole(), HasText("ran first"));
    EXPECT_FALSE(folder.Has("tempbat.bat"));
    EXPECT_TRUE(OpenConsoles().isEmpty());
}

TEST_F(Console, ClosingItEndsTheProgram) {
    // exec puts sleep in the place of the shell, so the number printed is that of the process to
    // be ended.
    const QString endless = folder.WriteScript("endless", "echo pid $$; exec sleep 600");
    ConsoleWindow& console = Start({RunLine(endless, "a"), kPauseLine});
    ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(console).contains("pid "); }));
    const QString process = "/proc/" + TextOf(console).section("pid ", 1).trimmed();
    ASSERT_TRUE(QFile::exists(process));
    console.close();
    // The entry under /proc vanishes once the process has ended and its parent has collected it,
    // which may take a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(process); }));
}

}  // namespace
}  // namespace lorven::test
