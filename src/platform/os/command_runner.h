#pragma once

#include <QStringDecoder>

#include "platform/os/command_file.h"
#include "platform/os/process.h"

namespace lorven {

/// Carries out a command file line by line, from the event loop and without a shell. A program
/// that is still running when the runner is destroyed is ended.
class CommandRunner : public QObject {
    Q_OBJECT

public:
    /// Reads the file whole, so that the next launch may replace it. Throws when it can't.
    CommandRunner(const QString& path, QString workingDirectory);

    /// Starts, or goes on after a pause. Does nothing while a program runs.
    void Proceed();
    bool IsPaused() const { return paused_; }

signals:
    /// The commands, what the programs print and what went wrong, with LF line ends.
    void Printed(const QString& text);
    /// A program of the file has ended, or failed to start.
    void ProgramEnded();
    void Finished();

private:
    /// Returns whether the next command can follow at once.
    bool Execute(const command_file::Command& command);
    void Pause();
    void PassOnOutput();
    void EndProgram(const QString& complaint);
    void PrintLine(const QString& line);

    QList<command_file::Command> commands_;
    QString folder_;
    bool paused_ = false;
    bool running_ = false;
    QStringDecoder decoder_{QStringDecoder::System};
    QChar lastPrinted_ = '\n';
    ChildProcess process_;
};

}  // namespace lorven
