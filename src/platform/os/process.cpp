#include "platform/os/process.h"

#include "platform/os/error.h"
#include "platform/os/paths.h"

#ifdef Q_OS_UNIX
#include <csignal>

#include <unistd.h>
#endif

namespace lorven {

void StartProgram(const QString& path, const QString& workingDirectory) {
    if (!QProcess::startDetached(AbsoluteHostPath(path), {}, HostPath(workingDirectory))) {
        throw Error("Can't start the program.", path);
    }
}

ChildProcess::ChildProcess(QObject* parent) : QProcess(parent) {
    setStandardInputFile(nullDevice());
#ifdef Q_OS_UNIX
    // A process group of its own lets one signal reach the program's children too.
    setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
}

ChildProcess::~ChildProcess() {
    // Whoever listens to us may already be half destroyed.
    disconnect();
    KillWithChildren();
}

void ChildProcess::Start(const QString& path, const QStringList& arguments,
                         const QString& workingDirectory) {
    setWorkingDirectory(HostPath(workingDirectory));
    start(AbsoluteHostPath(path), arguments);
}

int ChildProcess::ReturnCode() const {
#ifdef Q_OS_UNIX
    if (exitStatus() == CrashExit) {
        constexpr int kSignalOffset = 128;
        return kSignalOffset + exitCode();
    }
#endif
    return exitCode();
}

void ChildProcess::KillWithChildren() {
    if (state() == Starting) {
        waitForStarted();
    }
    if (state() != Running) {
        return;
    }
#ifdef Q_OS_UNIX
    ::kill(-static_cast<pid_t>(processId()), SIGKILL);
#endif
    kill();
    waitForFinished();
}

}  // namespace lorven
