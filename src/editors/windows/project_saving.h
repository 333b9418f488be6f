#pragma once

#include "workbench/windows/workbench.h"

// Saving the two open projects. A save that fails throws, so that whatever was to follow doesn't
// happen; one that the user declines, or that a message has ended, returns false.
namespace lorven::fileio {

/// Writes the project, after bringing its overland-flow file in line with it if that can be done.
void SaveFilePrj(Workbench& bench);
/// The same before a run of the project, for which both files have to be written, and first what
/// every open input editor shows, as its Save would: a model reads the files, never the editors.
/// Throws when an input couldn't be read. When it returns false, it has said that the run was not
/// started.
[[nodiscard]] bool SaveFilePrjForRun(Workbench& bench);
/// The same for the source-area project and its input, which are saved if they were edited.
[[nodiscard]] bool SaveFileLisForRun(Workbench& bench);

/// Before a run that takes the project as its base, such as an analysis or a calibration: saves
/// only what the user has typed and its files don't hold yet, names or tick typed into the project
/// since it was read or written, and values typed into an open editor of one of its inputs, each
/// as its own Save would. A project and inputs that nothing was typed into are left as they are.
/// Throws and returns as SaveFilePrjForRun does.
[[nodiscard]] bool SaveTypedPrjForRun(Workbench& bench);
/// The same for the source-area project and its input.
[[nodiscard]] bool SaveTypedLisForRun(Workbench& bench);

/// Says why nothing runs after the user has kept a file that the save of `window` before a run
/// would replace, and how to go on; without a window, that an input couldn't be read. Returns
/// false.
bool RunNotStarted(Workbench& bench, const QWidget* window);
void SaveFilePrjAs(Workbench& bench);

bool SaveFileLis(Workbench& bench);
void SaveFileLisAs(Workbench& bench);

}  // namespace lorven::fileio
