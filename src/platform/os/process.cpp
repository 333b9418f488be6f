#include "platform/os/process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include "platform/os/error.h"
#include "platform/os/paths.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lorven {
namespace {

#ifdef Q_OS_UNIX
/// Each parent with its children, as the system lists them now.
std::multimap<pid_t, pid_t> ProcessTree() {
    std::multimap<pid_t, pid_t> children;
#ifdef Q_OS_LINUX
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failure)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // The program's name may hold blanks and brackets; the parent follows its last ')' and
        // the state.
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(nameEnd + 1));
        std::string state;
        pid_t parent = 0;
        if (rest >> state >> parent) {
            children.emplace(parent, static_cast<pid_t>(std::stol(name)));
        }
    }
#endif
    return children;
}

/// Stops the process and everything that descends from it, and returns them all. A stopped
/// process can't start another, so the list is complete once a look finds nothing new.
std::set<pid_t> StopWithDescendants(pid_t root) {
    std::set<pid_t> stopped{root};
    ::kill(root, SIGSTOP);
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [parent, child] : ProcessTree()) {
            if (stopped.contains(parent) && stopped.insert(child).second) {
                ::kill(child, SIGSTOP);
                grown = true;
            }
        }
    }
    return stopped;
}

/// The end of the socket pair that a termination signal is written to.
int signalSocket = -1;

void OnTerminationSignal(int signal) {
    const auto number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket, &number, 1);
    // A second signal ends the program at once, should the orderly end hang.
    std::signal(signal, SIG_DFL);
}
#endif

}  // namespace

void StartProgram(const QString& path, const QString& workingDirectory) {
    QProcess program;
    program.setProgram(AbsoluteHostPath(path));
    program.setWorkingDirectory(HostPath(workingDirectory));
    if (!program.startDetached()) {
        throw Error(StartFailure(path, program.errorString()));
    }
}

QString StartFailure(const QString& path, const QString& reason) {
    const QFileInfo program(AbsoluteHostPath(path));
    if (!program.isFile()) {
        return QString("The program %1 is missing. It belongs in the folder %2.")
            .arg(program.fileName(), WithHostSeparators(program.absolutePath()));
    }
    return QString("The program %1 can't be started: %2.")
        .arg(WithHostSeparators(program.filePath()), reason);
}

void QuitOnTerminationSignals(QCoreApplication& application) {
#ifdef Q_OS_UNIX
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        return;
    }
    signalSocket = sockets[0];
    auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, [&application, notifier] {
        char signal = 0;
        if (::read(static_cast<int>(notifier->socket()), &signal, 1) == 1) {
            constexpr int kSignalOffset = 128;
            application.exit(kSignalOffset + signal);
        }
    });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, OnTerminationSignal);
    }
#endif
}

ChildProcess::ChildProcess(QObject* parent) : QProcess(parent) {
    setStandardInputFile(nullDevice());
#ifdef Q_OS_UNIX
    // A process group of its own lets one signal reach the program's children too, and keeps a
    // Ctrl-C in our terminal from reaching them before we can end them in order.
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
    // A wrapper such as timeout moves the program into a process group of its own, which the
    // signal to ours would miss.
    const auto root = static_cast<pid_t>(processId());
    for (const pid_t process : StopWithDescendants(root)) {
        ::kill(process, SIGKILL);
    }
    ::kill(-root, SIGKILL);
#endif
    kill();
    waitForFinished();
}

}  // namespace lorven
