#include "platform/os/spreadsheet_program.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"

namespace lorven {
namespace {

using namespace std::chrono_literals;

constexpr const char* kConverter = "converter";
constexpr const char* kViewer = "viewer";
// The first start, which sets up the settings folder, is by far the slowest.
constexpr auto kStartPatience = 120s;
// Time for the user to answer the program's question about unsaved changes.
constexpr auto kClosePatience = 30s;
constexpr auto kCheckInterval = 50ms;

/// Keeps our windows painted, but takes no clicks. Returns false when patience runs out first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const QDeadlineTimer deadline(patience);
    QEventLoop loop;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kCheckInterval);
    // The loop ends with -1 at once when our own program is quitting.
    while (!condition()) {
        if (deadline.hasExpired() || loop.exec(QEventLoop::ExcludeUserInputEvents) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

SpreadsheetProgram::SpreadsheetProgram()
    : SpreadsheetProgram(QStandardPaths::findExecutable("soffice"),
                         JoinPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                                  "spreadsheet")) {}

SpreadsheetProgram::SpreadsheetProgram(QString programPath, QString settingsFolder)
    : programPath_(std::move(programPath)), settingsFolder_(std::move(settingsFolder)) {}

void SpreadsheetProgram::Require() const {
    if (!IsInstalled()) {
        throw Error("No spreadsheet program (soffice) is installed, so the graph can't be made.");
    }
}

QByteArray SpreadsheetProgram::ConvertToXls(const Workbook& workbook) const {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw Error("Can't make a temporary folder: " + folder.errorString());
    }
    WriteXlsxFile(folder.filePath("graph.xlsx"), workbook);
    Run({SettingsOption(kConverter), "--headless", "--convert-to", "xls", "--outdir", folder.path(),
         folder.filePath("graph.xlsx")});
    // Its exit code is 0 even when the conversion has failed.
    if (FileSize(folder.filePath("graph.xls")).value_or(0) == 0) {
        throw Error("The spreadsheet program didn't save the workbook.", programPath_);
    }
    return ReadFile(folder.filePath("graph.xls"));
}

void SpreadsheetProgram::Show(const QString& path) {
    Require();
    // Detached, so that the user's unsaved changes outlive our program.
    shown_ = QProcess::startDetached(programPath_, {SettingsOption(kViewer), "--norestore",
                                                    QFileInfo(HostPath(path)).absoluteFilePath()});
    if (!shown_ || !WaitUntil([this] { return ViewerIsRunning(); }, kStartPatience)) {
        throw Error("The spreadsheet program didn't open the workbook.", path);
    }
}

void SpreadsheetProgram::Close() {
    if (shown_ && ViewerIsRunning()) {
        // A second start with the same settings hands its command to the instance that runs.
        Run({SettingsOption(kViewer), ".uno:Quit"});
        if (!WaitUntil([this] { return !ViewerIsRunning(); }, kClosePatience)) {
            throw Error("The workbook is still open. Close it in the spreadsheet program first.");
        }
    }
    shown_ = false;
}

QString SpreadsheetProgram::SettingsOption(const QString& instance) const {
    const QUrl folder = QUrl::fromLocalFile(JoinPath(settingsFolder_, instance));
    return "-env:UserInstallation=" + folder.toString(QUrl::FullyEncoded);
}

bool SpreadsheetProgram::ViewerIsRunning() const {
    return QFileInfo::exists(JoinPath(JoinPath(settingsFolder_, kViewer), ".lock"));
}

void SpreadsheetProgram::Run(const QStringList& arguments) const {
    Require();
    ChildProcess process;
    process.Start(programPath_, arguments, {});
    if (!WaitUntil([&] { return process.state() == QProcess::NotRunning; }, kStartPatience)) {
        throw Error("The spreadsheet program doesn't answer.", programPath_);
    }
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0) {
        throw Error("The spreadsheet program failed.", programPath_);
    }
}

}  // namespace lorven
