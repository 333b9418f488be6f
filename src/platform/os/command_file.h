#pragma once

#include <QStringList>

// The lines of our command files (tempbat.bat, tempbat2.bat). A name always stays one argument:
// it is quoted where it needs to be, and one that no quoting makes safe is refused with an Error.
namespace lorven::command_file {

inline constexpr const char* kPauseLine = "Pause";

/// The text in double quotes.
QString Quoted(const QString& text);
/// The text as it stands when it is plain, else in double quotes.
QString QuotedIfNeeded(const QString& text);

/// cd "<folder>/"
QString ChangeFolderLine(const QString& folder);
/// "<program>" <argument>
QString RunLine(const QString& program, const QString& argument);
/// Del <path>
QString DeleteLine(const QString& path);

/// What one line of a command file asks for.
struct Command {
    enum class Kind { ChangeFolder, Run, Pause, Delete };

    Kind Action = Kind::Pause;
    QString Path;  ///< The folder, the program or the file.
    QStringList Arguments;
    QString Line;  ///< As it stands in the file.
};

/// The commands of a file. No character but the blank, the double quote and "%%" has a meaning of
/// its own. Throws when the file can't be read or a line is none of ours.
QList<Command> Read(const QString& path);

}  // namespace lorven::command_file
