#pragma once

#include "workbench/windows/workbench.h"

// The files in the output folder that the analyses read back and write.
namespace lorven {

/// Asks for a result file. When none is chosen it says so, with `noNameMessage` if the dialog was
/// confirmed without a name.
std::optional<QString> PickResultFile(const Workbench& bench, const QString& filter,
                                      const QString& noNameMessage);

/// Asks where a report is to go, writes `fileLines` there and shows `viewerLines` in the general
/// viewer, which is put away once the report or the results that it was `madeFrom` change.
/// Returns the path. Throws, leaving the viewer empty, when no file is chosen or written.
QString WriteReport(Workbench& bench, const QString& proposedName, const QStringList& fileLines,
                    const QStringList& viewerLines, const FileStamps& madeFrom);

}  // namespace lorven
