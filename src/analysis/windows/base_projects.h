#pragma once

#include "workbench/windows/workbench.h"

// The projects on which an analysis, a design or a calibration is based.
namespace lorven {

/// Asks the user to open a source-area project. One that was open already counts after a cancel;
/// with none at all, the empty editor is unloaded and the answer is false.
bool AskForKzProject(Workbench& bench);
/// The same for a filter-strip project.
bool AskForLorvenProject(Workbench& bench);

/// Whether the overland-flow editor holds values typed into the project's file. Reading the file
/// into the project model would drop them: they stay, as in every other editor, and a run saves
/// them first.
bool HoldsTypedFlow(const Workbench& bench);

/// Has the windows of the previous analysis cleared away, and forgets its base projects.
void UnloadAnalysisForms(Workbench& bench);

namespace ExecRun {

/// Read the inputs that the open project names into the project model. They throw when one can't
/// be read, so that no analysis is set up on the values of another project.
void LoadBaseKzInputs(Workbench& bench);
void LoadBaseLorvenInputs(Workbench& bench);

/// Saves what the user has typed into the base projects and the open editors of their inputs, as
/// their own saves would: the models read the files. A base that nothing was typed into stays as it
/// is. False, after saying so, when the user keeps a file that is in the way. Throws before
/// anything is saved when another project is open in place of one of them.
[[nodiscard]] bool SaveBaseProjects(Workbench& bench);

/// The projects that were loaded so, as their files are now: since then the editors may have left
/// another project's values in the project model. Throws when a file can't be read, and when
/// another project is open in place of one of them. `readFrom` collects the stamps of the files,
/// each taken before it was read.
BaseProjects ReadBaseProjects(const Workbench& bench, FileStamps* readFrom = nullptr);

/// Has `draw` show the base projects in the window as a run would take them now, and again
/// whenever one of their files has changed, as far as they can be read then. Throws when they
/// can't be read now.
void ShowBaseProjects(ChildWindow& window, const Workbench& bench,
                      const std::function<void(const BaseProjects&)>& draw);

}  // namespace ExecRun
}  // namespace lorven
