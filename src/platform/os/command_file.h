#pragma once

#include <QString>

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

}  // namespace lorven::command_file
