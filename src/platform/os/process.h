#pragma once

#include <QProcess>

class QCoreApplication;

// A program is always named by its path and started with an argument list, never through a shell
// and never by searching the PATH.
namespace lorven {

/// Starts a program that lives on by itself. Throws when it can't be started.
void StartProgram(const QString& path, const QString& workingDirectory = {});

/// Why the program at `path` didn't start, for the user: that it is missing and where it belongs,
/// or else the system's `reason`.
QString StartFailure(const QString& path, const QString& reason);

/// Makes Ctrl-C, SIGTERM and SIGHUP end the application's event loops with 128 plus the signal's
/// number, so that the program ends as when its window is closed: every ChildProcess ends its
/// program on the way. A second signal ends the program at once.
void QuitOnTerminationSignals(QCoreApplication& application);

/// A program that we watch. It gets no input, and it doesn't outlive this object.
class ChildProcess : public QProcess {
public:
    explicit ChildProcess(QObject* parent = nullptr);
    ~ChildProcess() override;

    /// The outcome arrives through QProcess's signals.
    void Start(const QString& path, const QStringList& arguments, const QString& workingDirectory);

    /// The exit code of a program that has ended. One that a signal ended gives 128 plus the
    /// signal's number, as in a shell.
    int ReturnCode() const;

    /// Ends the program at once, together with every program that descends from it.
    void KillWithChildren();
};

}  // namespace lorven
