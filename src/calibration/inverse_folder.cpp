#include "calibration/inverse_folder.h"

#include <QDir>

#include "calibration/inverse_settings.h"
#include "platform/os/command_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven {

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

QString InverseFolder::WriteCommandFile() const {
    const QString path = JoinPath(path_, "tempbat2.bat");
    WriteLines(
        path,
        {command_file::QuotedIfNeeded(JoinPath(path_, "pemtar.exe")), command_file::kPauseLine},
        WriteMode::Plain);
    return path;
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
