#pragma once

#include <QWidget>
#include <functional>

#include "platform/os/command_runner.h"

class QPlainTextEdit;

namespace lorven {

/// A window of its own that shows a command file being carried out. It closes after the last
/// command; closing it earlier ends the program that is running.
class ConsoleWindow : public QWidget {
public:
    static constexpr const char* kName = "frmConsole";

    /// Opens a new console, which lives no longer than `owner`, and returns without waiting.
    /// `onProgramEnded` is called each time a program of the file has ended, which may have
    /// written files. Throws when the command file can't be read.
    static void Start(QWidget* owner, const QString& commandFile, const QString& workingDirectory,
                      const std::function<void()>& onProgramEnded = {});
    /// True while a console of that owner carries out the command file and doesn't wait for a key.
    static bool IsRunning(const QWidget* owner, const QString& commandFile);

    /// True while the console waits for a key.
    bool IsPaused() const { return runner_.IsPaused(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ConsoleWindow(QWidget* owner, const QString& commandFile, const QString& workingDirectory);

    void Print(const QString& text);

    QString commandFile_;
    CommandRunner runner_;
    QPlainTextEdit* screen_;
};

}  // namespace lorven
