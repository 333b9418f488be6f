/*
 * Carries out a command file in a window that looks like a terminal. What the runner prints is
 * appended to a read-only box, and the window closes itself when the runner has finished. Start()
 * makes the connections before the first Proceed(), since a signal sent earlier would reach
 * nobody. While the runner is paused, the event filter on the box turns a key press into the next
 * Proceed().
 */
#include "platform/ui/console_window.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/os/paths.h"
#include "platform/ui/controls.h"

namespace lorven {
namespace {

constexpr int kColumns = 90;
constexpr int kRows = 32;
/// A program that prints without end must not fill the memory.
constexpr int kKeptLines = 10000;

/// False for what the user may press to scroll, select and copy before going on.
bool EndsPause(const QKeyEvent& key) {
    // Arrow and page keys carry no text, and Ctrl+C is held back by its modifier, so neither ends
    // the pause; Enter or a plain letter does.
    return !key.text().isEmpty() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

void ConsoleWindow::Start(QWidget* owner, const QString& commandFile,
                          const QString& workingDirectory,
                          const std::function<void()>& onProgramEnded) {
    auto* console = new ConsoleWindow(owner, commandFile, workingDirectory);
    if (onProgramEnded) {
        connect(&console->runner_, &CommandRunner::ProgramEnded, console, onProgramEnded);
    }
    console->show();
    console->activateWindow();
    console->runner_.Proceed();
}

bool ConsoleWindow::IsRunning(const QWidget* owner, const QString& commandFile) {
    return std::ranges::any_of(owner->children(), [&](const QObject* child) {
        const auto* console = dynamic_cast<const ConsoleWindow*>(child);
        // A closed console stays a child of its owner until its deferred deletion, so it must also
        // be visible to count.
        return console && console->commandFile_ == commandFile && !console->IsPaused() &&
               console->isVisible();
    });
}

ConsoleWindow::ConsoleWindow(QWidget* owner, const QString& commandFile,
                             const QString& workingDirectory)
    : QWidget(owner, Qt::Window),
      commandFile_(commandFile),
      runner_(commandFile, workingDirectory),
      screen_(MakeReportBox("txtConsole")) {
    setObjectName(kName);
    setWindowTitle(WithHostSeparators(commandFile));
    setAttribute(Qt::WA_DeleteOnClose);

    QPalette colors = screen_->palette();
    colors.setColor(QPalette::Base, Qt::black);
    colors.setColor(QPalette::Text, Qt::lightGray);
    screen_->setPalette(colors);
    // MakeReportBox turns wrapping off; here long lines break at the window's width.
    screen_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    screen_->setMaximumBlockCount(kKeptLines);
    screen_->installEventFilter(this);
    setLayout(Column({screen_}));
    layout()->setContentsMargins({});
    const QFontMetrics font = screen_->fontMetrics();
    resize(kColumns * font.averageCharWidth(), kRows * font.lineSpacing());

    connect(&runner_, &CommandRunner::Printed, this, &ConsoleWindow::Print);
    connect(&runner_, &CommandRunner::Finished, this, &QWidget::close);
}

bool ConsoleWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsPaused() &&
        EndsPause(*static_cast<QKeyEvent*>(event))) {
        runner_.Proceed();
        // The key is used up here, or the box would also act on it, as Space scrolls a read-only
        // one.
        return true;
    }
    return false;
}

void ConsoleWindow::Print(const QString& text) {
    // The view follows the output, unless the user has scrolled back to read.
    QScrollBar& bar = *screen_->verticalScrollBar();
    // Must be read before the insertion, which can raise the maximum.
    const bool following = bar.value() == bar.maximum();
    // A cursor apart from the box's own keeps the insertion from replacing what the user has
    // selected.
    QTextCursor end(screen_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (following) {
        bar.setValue(bar.maximum());
    }
}

}  // namespace lorven
