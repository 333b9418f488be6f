#pragma once

#include <QProcess>

// A program is always named by its path and started with an argument list, never through a shell
// and never by searching the PATH.
namespace lorven {

/// Starts a program that lives on by itself. Throws when it can't be started.
void StartProgram(const QString& path, const QString& workingDirectory = {});

/// A program that we watch. It gets no input, and it doesn't outlive this object.
class ChildProcess : public QProcess {
public:
    explicit ChildProcess(QObject* parent = nullptr);
    ~ChildProcess() override;

    /// The outcome arrives through QProcess's signals.
    void Start(const QString& path, const QStringList& arguments, const QString& workingDirectory);

    /// Ends the program at once, together with the programs that it has started.
    void KillWithChildren();
};

}  // namespace lorven
