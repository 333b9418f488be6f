#pragma once

#include "workbench/windows/workbench.h"

// Saving the two open projects. A save that fails throws, so that whatever was to follow doesn't
// happen; one that the user declines, or that a message has ended, returns false.
namespace lorven::fileio {

/// Writes the project, after bringing its overland-flow file in line with it if that can be done.
void SaveFilePrj(Workbench& bench);
/// The same before a run, for which both files have to be written, and first what every open
/// input editor shows, as its Save would: a model reads the files, never the editors. Throws when
/// an input couldn't be read. When it returns false, it has said that the run was not started.
[[nodiscard]] bool SaveFilePrjForRun(Workbench& bench);
/// The same for the source-area project and its input, which are saved if they were edited.
[[nodiscard]] bool SaveFileLisForRun(Workbench& bench);
/// Says why nothing runs after the user has kept a file that the save before a run would replace,
/// and returns false.
bool RunNotStarted(Workbench& bench);
void SaveFilePrjAs(Workbench& bench);

bool SaveFileLis(Workbench& bench);
void SaveFileLisAs(Workbench& bench);

}  // namespace lorven::fileio
