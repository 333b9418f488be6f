#pragma once

#include <QStringList>

namespace lorven {

/// The folder of a project directory in which the calibrator runs, and the files that we
/// exchange with it there. All paths are full paths.
class InverseFolder {
public:
    explicit InverseFolder(const QString& workingDir);

    const QString& Path() const { return path_; }
    QString ConfigurationFile() const;
    /// Throws unless `baseName` is a plain file name.
    QString FittedParamFile(const QString& baseName) const;
    QString FitPicture() const;
    QString OneToOnePicture() const;
    QString CommandFile() const;

    /// Writes the command file that runs the calibrator, and returns its path. Call it only to
    /// start a calibration: the file's time is our record of when the last one began.
    QString WriteCommandFile() const;
    /// Throws when the result was there before the last calibration began.
    void RefuseOldResult(const QString& path) const;

private:
    QString path_;
};

/// The lines of a fitted-parameter file that aren't empty. Throws when the file can't be read,
/// holds nothing yet, or isn't text.
QStringList FittedParamLines(const QString& path);

}  // namespace lorven
