#pragma once

#include <QStringList>

#include "platform/os/workbook.h"

namespace lorven {

/// The installed spreadsheet program (soffice), which saves workbooks as .xls and shows them. We
/// run it with settings folders of our own, which makes it a separate instance: a window in which
/// the user has other work is never touched. Every call waits for its outcome, and throws when it
/// fails.
class SpreadsheetProgram {
public:
    /// The program found on the PATH, with its settings in the user's cache folder.
    SpreadsheetProgram();
    SpreadsheetProgram(QString programPath, QString settingsFolder);

    bool IsInstalled() const { return !programPath_.isEmpty(); }
    /// Throws unless the program is installed.
    void Require() const;

    /// The workbook as the bytes of an .xls file.
    QByteArray ConvertToXls(const Workbook& workbook) const;

    void Show(const QString& path);
    /// Closes what Show opened, if the user hasn't. The program asks about unsaved changes itself.
    void Close();

private:
    QString SettingsOption(const QString& instance) const;
    bool ViewerIsRunning() const;
    void Run(const QStringList& arguments) const;

    QString programPath_;
    QString settingsFolder_;
    bool shown_ = false;
};

}  // namespace lorven
