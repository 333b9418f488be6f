#include "calibration/inverse_folder.h"

#include <QDateTime>
#include <QDir>

#include "calibration/inverse_settings.h"
#include "platform/os/command_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven {
namespace {

QDateTime WrittenAt(const QString& path) {
    const QFileInfo file(HostPath(path));
    // A file from a machine whose clock is ahead wasn't written after it arrived here.
    return std::min(file.lastModified(), file.metadataChangeTime());
}

}  // namespace

// The working directory may be ".\", which would mean another folder to the calibrator.
InverseFolder::InverseFolder(const QString& workingDir)
    : path_(JoinPath(QDir(HostPath(workingDir)).absolutePath(), "inverse")) {}

QString InverseFolder::ConfigurationFile() const {
    return JoinPath(path_, "inverse.cfg");
}

QString InverseFolder::FittedParamFile(const QString& baseName) const {
    return JoinPath(path_, FittedParamFileName(baseName));
}

QString InverseFolder::FitPicture() const {
    return JoinPath(path_, "optfig.emf");
}

QString InverseFolder::OneToOnePicture() const {
    return JoinPath(path_, "GoFfig.emf");
}

QString InverseFolder::CommandFile() const {
    return JoinPath(path_, "tempbat2.bat");
}

QString InverseFolder::WriteCommandFile() const {
    const QString path = CommandFile();
    WriteLines(
        path,
        {command_file::QuotedIfNeeded(JoinPath(path_, "pemtar.exe")), command_file::kPauseLine},
        WriteMode::Plain);
    return path;
}

void InverseFolder::RefuseOldResult(const QString& path) const {
    // An empty file was emptied for the last calibration, and its reader says that it is waiting.
    if (FileSize(path).value_or(0) > 0 && FileExists(CommandFile()) &&
        WrittenAt(path) < WrittenAt(CommandFile())) {
        throw Error(
            "The calibration that was started last didn't write this file, so it isn't shown. If "
            "the calibrator is still running, wait for it; its console shows any errors.",
            path);
    }
}

QStringList FittedParamLines(const QString& path) {
    if (FileSize(path).value_or(0) == 0) {
        throw Error(
            "There are no fitted parameters yet. Press \"Run\" and wait until the "
            "calibrator has finished; its console shows any errors.",
            path);
    }
    QStringList lines = ReadLines(path);
    lines.removeAll(QString());
    if (lines.isEmpty() || lines.join("").contains(QChar::Null)) {
        throw Error("The file of fitted parameters is damaged.", path);
    }
    return lines;
}

}  // namespace lorven
