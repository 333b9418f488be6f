// Works the whole program at random. LORVEN_MONKEY_SEEDS and LORVEN_MONKEY_STEPS lengthen the run.

#include <QApplication>
#include <QDirIterator>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <random>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "program.h"
#include "support/rival_projects.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

// Step sets the count back before it acts. At this number ShowMessage fails the test, while
// ShowFileDialog starts to cancel, which gives a program that keeps asking for a file the chance
// to stop.
constexpr int kMostPromptsInOneStep = 40;

// A reckless run puts these into boxes and tables alike, so a number may land where a name belongs
// and the other way round. They include numbers at the limits of a double, with 1e999 beyond them,
// a comma as decimal mark, quotes, rows of a table and paths with backslashes.
const QStringList kTexts = {"",
                            " ",
                            "0",
                            "1",
                            "2",
                            "3",
                            "-1",
                            ".5",
                            ".05",
                            "7",
                            "12",
                            "80",
                            "1,5",
                            "1e-300",
                            "1e300",
                            "1e999",
                            "40000",
                            "abc",
                            "*",
                            "a&b %",
                            "new.prj",
                            "new.lis",
                            "é\"x",
                            "1, 2, 3\n4, 5, 6",
                            "inputs\\Untitled.iso",
                            "gone\\a.txt"};

// The manner is fixed for a run. With nothing typed and nothing replaced, a project file that
// changes in a careful run was changed by the program on its own.
enum class Manner {
    Reckless,  ///< Types anything anywhere, picks any file and answers at random.
    Careful,   ///< Opens, saves, runs and closes, and enters and leaves boxes. Never types or
               ///< browses, and always answers No.
};

// A name that is repeated is picked more often: while all sixteen entries are enabled, mnuOpen
// comes up three times in sixteen.
const QStringList kCarefulMenuItems = {"mnuNew",          "mnuOpen",      "mnuOpen",
                                       "mnuOpen",         "mnuSaveAs",    "mnuExecCurrentProj",
                                       "mnuOpenExec",     "mnuNewKZProj", "mnuOpenKZProj",
                                       "mnuOpenKZProj",   "mnuSaveKZprj", "mnuKZExecCurrent",
                                       "mnuSetVFSDesign", "mnuSensParam", "mnuUncertlorv",
                                       "mnuInvFlow"};

// One generator serves both the steps and the answers to prompts, so a seed repeats a run only
// while the draws come in the same order. An added draw changes all that follows it.
class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    // The count must not be 0, which would divide by zero; a count of 1 is always true.
    bool OneIn(unsigned count) { return random_() % count == 0; }

    // An empty list gives a default item: a null pointer for widgets, an empty string for paths.
    template <class Item>
    Item Pick(const QList<Item>& items) {
        return items.isEmpty() ? Item() : items[random_() % items.size()];
    }

private:
    std::mt19937 random_;
};

/// Mostly picks a file that the dialog offers; otherwise any other, a missing one, or cancels.
class RandomPrompts : public Prompts {
public:
    RandomPrompts(const TestFolder& folder, Dice& dice, Manner manner)
        : folder_(folder), dice_(dice), manner_(manner) {}

    // Messages and file dialogs since the current step began, counted together. Questions about
    // replacing a file aren't counted.
    int Count = 0;

protected:
    bool AskToReplace(const QString& /*path*/, InTheWay /*file*/) override {
        // A careful run refuses without drawing from the dice.
        return manner_ == Manner::Reckless && dice_.OneIn(2);
    }

    void ShowMessage(const QString& text, MessageIcon /*icon*/, const QString& /*title*/) override {
        // Tests for the exact number, so a flood of messages is reported once and not again for
        // each message after it.
        EXPECT_NE(++Count, kMostPromptsInOneStep) << "Endless messages: " << text.toStdString();
    }

    std::optional<QStringList> ShowFileDialog(FileDialog kind,
                                              const FileRequest& request) override {
        if (++Count >= kMostPromptsInOneStep || dice_.OneIn(8)) {
            return std::nullopt;
        }
        // The filter alternates descriptions and patterns: "Projects|*.prj|All files|*.*" gives
        // "*.prj".
        const QString pattern = request.Filter.section('|', 1, 1).trimmed();
        if (manner_ == Manner::Careful) {
            return ChooseCarefully(kind, pattern);
        }
        if (dice_.OneIn(16)) {
            // Half of these answers name the missing file, the other half are an empty path.
            return QStringList{dice_.OneIn(2) ? folder_.Path("gone/a.prj") : QString()};
        }
        if (kind == FileDialog::Save) {
            // Dropping the asterisk turns "*.prj" into "saved.prj". Later saves of the same kind
            // meet that file again, so replacing gets its turn.
            const QString place = request.Folder.endsWith("output") ? "output/saved" : "saved";
            return QStringList{folder_.Path(place + pattern.mid(1))};
        }
        const QStringList paths = FilesLike(dice_.OneIn(12) ? "*.*" : pattern);
        // An Open dialog is answered with a single path, which is empty if nothing matches; the
        // remaining kind of dialog gets all the matches.
        return kind == FileDialog::Open ? QStringList{dice_.Pick(paths)} : paths;
    }

private:
    /// Projects only. One is saved into a folder of its own, mostly under another project's name.
    std::optional<QStringList> ChooseCarefully(FileDialog kind, const QString& pattern) {
        if (pattern != "*.prj" && pattern != "*.lis") {
            return std::nullopt;
        }
        const QString path = dice_.Pick(FilesLike(pattern));
        if (kind != FileDialog::Save) {
            return QStringList{path};
        }
        // The counter gives backup1/, backup2/ and so on, so no two saves of a run share a folder
        // although they may share a file name.
        const QString backup = folder_.Path(QString("backup%1/").arg(++backups_));
        QDir().mkpath(backup);
        return QStringList{backup + BareFileName(path)};
    }

    QStringList FilesLike(const QString& pattern) const {
        QStringList paths;
        QDirIterator files(folder_.Path(), {pattern}, QDir::Files | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            paths << files.next();
        }
        // The order in which a directory lists its files depends on the file system. Sorted, the
        // same draw picks the same file.
        paths.sort();
        return paths;
    }

    const TestFolder& folder_;
    Dice& dice_;
    Manner manner_;
    int backups_ = 0;
};

void ExpectNothingClipped(const ChildWindow& window) {
    for (const QWidget* control : window.widget()->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (!control->isVisible() || (!label && !qobject_cast<const QAbstractButton*>(control))) {
            continue;
        }
        // The height of a wrapped label depends on its width, so it is asked for at the present
        // width, and the 0 leaves the width out of the comparison.
        const QSize needed = label && label->wordWrap()
                                 ? QSize(0, label->heightForWidth(label->width()))
                                 : control->minimumSizeHint();
        // expandedTo takes the larger value in each direction, so the sizes are equal only if
        // neither falls short: 80 by 20 with 60 by 24 needed gives 80 by 24, and fails.
        EXPECT_EQ(control->size().expandedTo(needed), control->size())
            << window.objectName().toStdString() << ": "
            << control->property("text").toString().toStdString();
    }
}

// Run starts the program and takes the first step; from then on each step queues the next, until
// the steps are used up or a check has failed. The last one closes the main window and leaves the
// loop.
class Monkey {
public:
    Monkey(unsigned seed, int steps, Manner manner)
        : dice_(seed), stepsLeft_(steps), manner_(manner) {
        if (manner == Manner::Careful) {
            // Only a careful run has rivals_, and Step tests for them to tell the two manners
            // apart.
            rivals_.emplace(folder_);
            // A 0 that is saved for it reads back as this, which to the model is the same.
            bench_.Model.Source.ParticleDiameter = kModelChooses;
        } else {
            folder_.AddSample();
        }
        // The configuration and the help file are in place before Run starts the program, and from
        // here on relative paths resolve inside the test's folder.
        Misc1::WriteConfigFile(folder_.Path(kConfigFileName), {.ProjDir = folder_.Path()});
        folder_.Write(kHelpFileName, ReadFile(BuiltFile(kHelpFileName)));
        SetCurrentFolder(folder_.Path());
    }

    void Run() {
        program_.Start();
        // The step after this one waits on a timer, which fires once exec, or an event loop inside
        // the first step, is running.
        Step();
        loop_.exec();
    }

private:
    /// The next step is due before this one acts, so steps go on inside a batch or a dialog.
    void Step() {
        // A dialog left open by an earlier step is closed first, because that step is still
        // waiting inside it.
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->close();
        }
        if (rivals_) {
            // Checked at every step, so the trail in the message ends close to the action that
            // changed the file.
            EXPECT_THAT(rivals_->ChangedFiles(), testing::IsEmpty())
                << "after" << trail_.toStdString();
        }
        // The count is compared before it is lowered: with 1000 steps, a thousand calls act and
        // the next one ends the run. No further step is queued then.
        if (stepsLeft_-- == 0 || testing::Test::HasFailure()) {
            bench_.Main().close();
            loop_.quit();
            return;
        }
        QTimer::singleShot(1, &loop_, [this] { Step(); });
        prompts_.Count = 0;
        // Whatever was typed into the options, files are written into the test's folder only.
        inOtherDirectory_ ^= rivals_ && dice_.OneIn(inOtherDirectory_ ? 15 : 60);
        bench_.ConfigValues.ProjDir =
            folder_.Path(inOtherDirectory_ ? RivalProjects::kOtherDirectory : "");

        // One step in six turns to any visible window, the others stay with the current one.
        // Either way the result may be null, which the next test catches.
        auto* window = dice_.OneIn(6)
                           ? dice_.Pick(bench_.Desk().VisibleWindows())
                           : dynamic_cast<ChildWindow*>(bench_.Desk().currentSubWindow());
        // Without a usable window the menu is the only way on. Otherwise it gets one step in 6 in
        // a careful run and one in 14 in a reckless one.
        if (!window || window->isHidden() || dice_.OneIn(rivals_ ? 6 : 14)) {
            ChooseMenuItem();
        } else if (dice_.OneIn(20)) {
            std::invoke(
                dice_.Pick<void (QWidget::*)()>(
                    {&QWidget::showMinimized, &QWidget::showMaximized, &QWidget::showNormal}),
                window);
        } else if (dice_.OneIn(25)) {
            window->close();
        } else {
            window->Show();
            WorkControlOf(*window);
        }
    }

    void ChooseMenuItem() {
        QList<QAction*> items = bench_.Main().menuBar()->findChildren<QAction*>();
        if (manner_ == Manner::Careful) {
            items.clear();
            for (const QString& name : kCarefulMenuItems) {
                items << &bench_.Main().Action(name);
            }
        }
        // Separators, submenus and disabled items would waste the step, and mnuExit is held back
        // because Step closes the main window itself at the end.
        items.removeIf([](const QAction* item) {
            return !item->objectName().startsWith("mnu") || item->objectName() == "mnuExit" ||
                   item->isSeparator() || item->menu() || !item->isEnabled();
        });
        QAction* item = dice_.Pick(items);
        // Noted before the item acts, since trigger may open a dialog inside which further steps
        // run and add to the trail.
        trail_ += ' ' + item->objectName();
        item->trigger();
    }

    void WorkControlOf(const ChildWindow& window) {
        // Settles pending layouts, or the sizes measured below would be those from before the last
        // change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!window.isMaximized()) {
            ExpectNothingClipped(window);
        }
        // Two steps in three look for a button, the third for a control that isn't one. The filter
        // keeps a control only if it is of the wanted sort.
        const bool press = !dice_.OneIn(3);
        QList<QWidget*> controls = window.widget()->findChildren<QWidget*>();
        controls.removeIf([press](const QWidget* control) {
            return !control->isVisible() || !control->isEnabled() ||
                   control->focusPolicy() == Qt::NoFocus ||
                   press != control->inherits("QAbstractButton") ||
                   control->property("readOnly").toBool() || control->objectName().endsWith("Dir");
        });
        if (manner_ == Manner::Careful) {
            // A push button stays unless its text matches. Check boxes, radio buttons and lists
            // fall through to the last test and go, since working them would change a value.
            controls.removeIf([](const QWidget* control) {
                if (const auto* button = qobject_cast<const QPushButton*>(control)) {
                    return button->text().contains(
                        QRegularExpression("Browse|Help|Graph|Plot|View Out"));
                }
                return !qobject_cast<const QLineEdit*>(control) &&
                       !qobject_cast<const QPlainTextEdit*>(control);
            });
        }
        QWidget* control = dice_.Pick(controls);
        if (!control) {
            return;
        }
        trail_ += ' ' + control->objectName();
        // click() alone doesn't move the focus. Moving it first lets the box that is left handle
        // its loss of focus before the button acts, as with a real mouse.
        control->setFocus(Qt::MouseFocusReason);
        if (manner_ == Manner::Careful && !press) {
            // Entered, and left at once or by the next control that the user works.
            if (dice_.OneIn(2)) {
                QTest::keyClick(control, Qt::Key_Tab);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // Inserting over the selection replaces the text but still obeys the box's validator,
            // which setText would bypass.
            box->selectAll();
            box->insert(dice_.Pick(kTexts));
        } else if (auto* table = qobject_cast<QPlainTextEdit*>(control)) {
            table->setPlainText(dice_.Pick(kTexts));
        } else if (auto* list = qobject_cast<QComboBox*>(control); list && list->count() > 0) {
            // Setting the index doesn't emit activated, which Qt keeps for a choice by the user,
            // so the signal is sent by hand.
            list->setCurrentIndex(stepsLeft_ % list->count());
            emit list->activated(list->currentIndex());
        }
    }

    // The order of these members matters: prompts_ refers to folder_ and dice_, program_ to
    // prompts_, and bench_ to a part of program_. Each must be built after what it uses and
    // destroyed before it.
    Dice dice_;
    int stepsLeft_;
    Manner manner_;
    QString trail_;
    TestFolder folder_;
    std::optional<RivalProjects> rivals_;
    // Toggled by Step in careful runs: entered at one step in 60 and left at one in 15, so about a
    // fifth of the steps are spent there.
    bool inOtherDirectory_ = false;
    RandomPrompts prompts_{folder_, dice_, manner_};
    Program program_{folder_.Path(), prompts_, folder_.Path()};
    Workbench& bench_ = program_.Bench();
    QEventLoop loop_;
};

// A variable that is set but holds no number counts as 0, not as the usual value.
unsigned Setting(const char* name, unsigned usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

class RandomUse : public testing::TestWithParam<unsigned> {};

TEST_P(RandomUse, NeitherCrashesNorClipsNorNagsForever) {
    Monkey(GetParam(), Setting("LORVEN_MONKEY_STEPS", 1000), Manner::Reckless).Run();
}

TEST_P(RandomUse, ChangesNoValueInAnyFileWithoutTyping) {
    Monkey(GetParam(), Setting("LORVEN_MONKEY_STEPS", 1000), Manner::Careful).Run();
}

// The end of the range is exclusive, so the usual 3 gives the seeds 0, 1 and 2, each used by both
// tests.
INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0U, Setting("LORVEN_MONKEY_SEEDS", 3)));

}  // namespace
}  // namespace lorven::test
