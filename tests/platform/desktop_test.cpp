/*
 * Puts a small child window on a desktop and checks when it is shown, hidden, destroyed or closed
 * ahead of its own button, when leaving a text box counts, and how it sizes itself. The fixture
 * shows one window before each test body; a test then fills in what its button does, drives it by
 * control name and reads its counters. A message that a step should raise is announced to prompts
 * before that step.
 */
#include <QApplication>
#include <QTest>

#include "platform/os/error.h"
#include "platform/ui/child_window.h"
#include "platform/ui/shown_files.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

class Probe : public ChildWindow {
public:
    static constexpr const char* kName = "frmProbe";

    // The button reads Go at the moment of the click, so a test can set it after the window is
    // built. It has to be set before cmdGo is clicked, as calling an empty std::function throws.
    explicit Probe(Desktop& desktop) : ChildWindow(desktop, "Probe", {50, 50}) {
        QLineEdit* box = MakeTextBox("txtFirst");
        QLineEdit* second = MakeTextBox("txtSecond");
        QPushButton* button = MakeButton("cmdGo", "Go", [this] { Go(); });
        SetContents(Column({box, MakeWrappedLabel(QString("word ").repeated(40), "lblLong"),
                            Row({second, button, MakeCloseButton("cmdClose", "Close")})}));
        OnLostFocus(box, [this] { ++TimesLeft; });
        // Unlike txtFirst, this box asks to be told even when its text is the same as on entry, so
        // the two counters can be compared after the same moves.
        OnLostFocus(
            second, [this] { ++TimesSecondLeft; }, FocusTracker::LeftUnchanged::Counts);
    }

    std::function<void()> Go;
    int TimesLeft = 0;
    int TimesSecondLeft = 0;
};

class ChildWindows : public WindowTest {
protected:
    Desktop& desktop = bench.Desk();
    // Depends on desktop being declared first, since members are initialized in that order. The
    // QPointer turns null when the window is destroyed, which is how a test sees that it has gone.
    QPointer<Probe> probe = &desktop.Show<Probe>(desktop);
};

TEST_F(ChildWindows, HidingKeepsAWindowAndClosingStartsItAnew) {
    Window("frmProbe").Type("txtFirst", "kept");
    probe->hide();
    // Loading a window that is merely hidden neither shows it nor builds it again, so the typed
    // text survives.
    desktop.Load<Probe>(desktop);
    EXPECT_FALSE(IsShown("frmProbe"));
    EXPECT_EQ(Window("frmProbe").Text("txtFirst"), "kept");

    probe->close();
    desktop.Load<Probe>(desktop);
    EXPECT_TRUE(IsShown("frmProbe"));
    EXPECT_EQ(Window("frmProbe").Text("txtFirst"), "");
}

TEST_F(ChildWindows, TheWindowBeneathTakesOverFromOneThatGoes) {
    // The order of opening decides the result: the probe is brought up last, so closing it
    // uncovers frmExec, and hiding that uncovers frmAbout.
    Menu("mnuNew");
    Menu("mnuAbout");
    Menu("mnuOpenExec");
    probe->Show();
    Window("frmProbe").Type("txtSecond", "");
    probe->close();
    EXPECT_EQ(desktop.currentSubWindow(), desktop.Find("frmExec"));
    desktop.Hide("frmExec");
    EXPECT_EQ(desktop.currentSubWindow(), desktop.Find("frmAbout"));
}

TEST_F(ChildWindows, AWindowUnloadedDuringItsHandlerOutlivesTheHandler) {
    probe->Go = [this] {
        // The window is unloaded while its own button's handler is still running. Were it
        // destroyed at once, the rest of this lambda, which is stored in the window, would run in
        // freed memory.
        desktop.RunHandler([this] { probe->Unload(); });
        // Events run for a while here, so a deletion that was only posted would get its chance too
        // early and fail the next check.
        QTest::qWait(20);
        EXPECT_TRUE(probe);
        throw Error("Too late.");
    };
    prompts.ExpectMessage("Too late.");
    Window("frmProbe").Click("cmdGo");
    EXPECT_TRUE(WaitUntil([this] { return !probe; }));
}

TEST_F(ChildWindows, AWindowPutAwayAroundItsHandlerSaysWhichFileChanged) {
    // Both files change before the button is pressed, or the handler writes the window's own; the
    // other one is shown elsewhere. A button that only closes the window closes it silently.
    const struct {
        // Follows ties the probe to a.txt, and Redraws gives it a callback that takes in the new
        // contents. OtherHidesIt lets the follower of b.txt hide the probe. HandlerWrites moves
        // the change of a.txt from before the click into the handler.
        bool Follows, Redraws, OtherHidesIt, HandlerWrites;
        const char* Message;
        const char* Button = "cmdGo";
    } cases[] = {
        {true, false, false, false,
         "a.txt has changed since this window showed it, so the window was "
         "closed before it acted."},
        {true, true, false, false, nullptr},
        {false, false, false, false, nullptr},
        // As the segment table goes with its editor's file.
        {false, false, true, false, "b.txt has changed since this window showed it"},
        {true, false, false, true, "a.txt has changed, so the window that showed it was closed."},
        {true, false, false, false, nullptr, "cmdClose"},
        {false, false, true, false, nullptr, "cmdClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message ? c.Message : "runs");
        probe = &desktop.Show<Probe>(desktop);
        ShownFiles other(desktop, nullptr, [&] {
            if (c.OtherHidesIt) {
                probe->hide();
            }
        });
        other.Follow(StampFiles({folder.Write("b.txt", "one")}));
        const QString a = folder.Write("a.txt", "one");
        if (c.Follows) {
            std::function<void()> redraw;
            if (c.Redraws) {
                // Stamping the file again makes its new contents the ones shown, so the window
                // stays and the handler goes on.
                redraw = [this, a] { probe->FollowFiles(StampFiles({a})); };
            }
            probe->FollowFiles(StampFiles({a}), redraw);
        }
        if (!c.HandlerWrites) {
            folder.Write("a.txt", "two");
            folder.Write("b.txt", "two");
        }
        bool ran = false;
        probe->Go = [&] {
            ran = true;
            if (c.HandlerWrites) {
                folder.Write("a.txt", "two");
            }
        };
        if (c.Message) {
            prompts.ExpectMessage(c.Message);
        }
        Window("frmProbe").Click(c.Button);
        // A message normally means that the handler was held back. The exception is the row where
        // the handler itself writes a.txt: it has already run when the change is noticed, so ran
        // is true and the message still comes.
        EXPECT_EQ(ran, QString(c.Button) == "cmdGo" && (c.Message == nullptr || c.HandlerWrites));
        EXPECT_EQ(IsShown(Probe::kName), c.Message == nullptr && QString(c.Button) == "cmdGo");
        // Some rows leave the probe hidden, and a hidden window keeps its state, so it is unloaded
        // to give the next row a fresh one.
        desktop.Unload(Probe::kName);
    }
}

TEST_F(ChildWindows, OnlyTheUsersMoveToAnotherControlLeavesABox) {
    const WindowDriver window = Window("frmProbe");
    window.Type("txtFirst", "1");
    QWidget dialog;
    dialog.show();
    // Another top-level window takes the focus away from the box. The user hasn't moved to another
    // control of the form, so the count stays at 0.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    window.Type("txtFirst", "2");
    EXPECT_EQ(probe->TimesLeft, 0);

    // Press and release arrive together, and still the box is left before the button acts.
    probe->Go = [this] { EXPECT_EQ(probe->TimesLeft, 1); };
    QTest::mouseClick(&window.Control("cmdGo"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(probe->TimesLeft, 1);

    // The user has passed through the box with Tab, and hasn't when Qt put the focus there.
    window.Control("txtFirst").setFocus(Qt::TabFocusReason);
    window.Type("txtSecond", "");
    EXPECT_EQ(probe->TimesLeft, 1);
    // Backtab returns from txtSecond to txtFirst, 5 changes its text and Tab leaves it, which
    // takes the count from 1 to 2. The focus widget is asked for anew each time because the keys
    // move it.
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_5, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    EXPECT_TRUE(WaitUntil([this] { return probe->TimesLeft == 2; }));
}

TEST_F(ChildWindows, ABoxLeftAsItWasCountsOnlyWhenItAsksToBeTold) {
    const WindowDriver window = Window("frmProbe");
    probe->Go = [] {};
    window.Type("txtFirst", "1");
    window.Click("cmdGo");
    ASSERT_EQ(probe->TimesLeft, 1);

    // Entered with the mouse and with Tab, and left as it was: then typed into and put back.
    window.Control("txtFirst").setFocus(Qt::MouseFocusReason);
    window.Click("cmdGo");
    window.Type("txtSecond", "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    window.Type("txtFirst", "1");
    window.Click("cmdGo");
    EXPECT_EQ(probe->TimesLeft, 1);
    // The second box is left twice: by Backtab, and when typing moves on to txtFirst. Its text is
    // empty throughout, yet both count.
    EXPECT_EQ(probe->TimesSecondLeft, 2);
}

TEST_F(ChildWindows, GrowToTheirTextAndTabInReadingOrder) {
    const WindowDriver window = Window("frmProbe");
    // Typing nothing serves to put the focus in the first box, where the Tab order is to start.
    window.Type("txtFirst", "");
    const QWidget& label = window.Control("lblLong");
    EXPECT_GE(label.height(), label.heightForWidth(label.width()));

    for (const char* next : {"txtSecond", "cmdGo"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
}

TEST_F(ChildWindows, ReturnToTheirChosenSizeWhenTheirContentsNeedLessAgain) {
    QWidget& label = Window("frmProbe").Control("lblLong");
    const QSize grown = probe->size();
    label.hide();
    // Qt posts layout changes as events, so the new size can be seen only after they have run.
    QApplication::processEvents();
    EXPECT_LT(probe->height(), grown.height());
    label.show();
    QApplication::processEvents();
    EXPECT_EQ(probe->size(), grown);

    // A size that the user has chosen stays.
    const QSize chosen = grown + QSize(200, 100);
    probe->resize(chosen);
    label.hide();
    QApplication::processEvents();
    EXPECT_EQ(probe->size(), chosen);
}

}  // namespace
}  // namespace lorven::test
