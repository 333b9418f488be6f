#include "platform/os/command_runner.h"

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven {

using command_file::Command;

CommandRunner::CommandRunner(const QString& path, QString workingDirectory)
    : commands_(command_file::Read(path)), folder_(std::move(workingDirectory)) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::readyRead, this, &CommandRunner::PassOnOutput);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            EndProgram(StartFailure(process_.program(), process_.errorString()));
        }
    });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        PassOnOutput();
        const QString program = "The program " + WithHostSeparators(process_.program());
        if (status == QProcess::CrashExit) {
            EndProgram(program + " crashed or was ended from outside.");
        } else if (code != 0) {
            EndProgram(program + " ended with exit code " + QString::number(code) + '.');
        } else {
            EndProgram({});
        }
    });
}

void CommandRunner::Proceed() {
    if (running_) {
        return;
    }
    paused_ = false;
    while (!commands_.isEmpty()) {
        if (!Execute(commands_.takeFirst())) {
            return;
        }
    }
    emit Finished();
}

bool CommandRunner::Execute(const Command& command) {
    if (command.Action == Command::Kind::Pause) {
        Pause();
        return false;
    }
    PrintLine("> " + command.Line);
    const QString path = FullPath(folder_, command.Path);
    if (command.Action == Command::Kind::ChangeFolder) {
        folder_ = path;
        return true;
    }
    if (command.Action == Command::Kind::Run) {
        running_ = true;
        process_.Start(path, command.Arguments, folder_);
        return false;
    }
    try {
        RemoveFile(path);
    } catch (const Error& error) {
        // This is the last line of a file, after which the console would close unread.
        PrintLine(error.Message());
        Pause();
    }
    return !paused_;
}

void CommandRunner::Pause() {
    paused_ = true;
    PrintLine("\nPress any key to continue . . .");
}

void CommandRunner::PassOnOutput() {
    QString text;
    // Character by character, because a CR and its LF may arrive apart.
    for (const QChar character : QString(decoder_(process_.readAll()))) {
        if (character != '\n' || lastPrinted_ != '\r') {
            text += character == '\r' ? '\n' : character;
        }
        lastPrinted_ = character;
    }
    emit Printed(text);
}

void CommandRunner::EndProgram(const QString& complaint) {
    if (!complaint.isEmpty()) {
        PrintLine("*** " + complaint);
    }
    emit ProgramEnded();
    // QProcess can't be started again from inside its own signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            running_ = false;
            Proceed();
        },
        Qt::QueuedConnection);
}

void CommandRunner::PrintLine(const QString& line) {
    const bool atLineStart = lastPrinted_ == '\n' || lastPrinted_ == '\r';
    lastPrinted_ = '\n';
    emit Printed((atLineStart ? "" : "\n") + line + '\n');
}

}  // namespace lorven
