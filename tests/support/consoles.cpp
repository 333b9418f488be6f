/*
 * Finds the program's open console windows, reads their text and dismisses them when they pause.
 */
#include "support/consoles.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace lorven::test {
namespace {

constexpr int kPatienceMilliseconds = 120000;

}  // namespace

QList<ConsoleWindow*> OpenConsoles() {
    QList<ConsoleWindow*> consoles;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The cast gives null for other windows, and hidden consoles don't count as open.
        if (auto* console = dynamic_cast<ConsoleWindow*>(window); console && console->isVisible()) {
            consoles << console;
        }
    }
    return consoles;
}

QString TextOf(const ConsoleWindow& console) {
    return console.findChild<QPlainTextEdit*>()->toPlainText();
}

QString FinishConsole(ConsoleWindow* console) {
    if (!console) {
        const QList<ConsoleWindow*> consoles = OpenConsoles();
        if (consoles.size() != 1) {
            // Fails the test without ending it, so the caller gets an empty text.
            ADD_FAILURE() << consoles.size() << " consoles are open";
            return {};
        }
        console = consoles.first();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return console->IsPaused(); }, kPatienceMilliseconds));
    // Read before the key press, which may close the console.
    const QString text = TextOf(*console);
    QTest::keyClick(console->findChild<QPlainTextEdit*>(), Qt::Key_Space);
    return text;
}

}  // namespace lorven::test
