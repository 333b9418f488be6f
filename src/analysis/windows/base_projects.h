#pragma once

#include "workbench/windows/workbench.h"

// The projects on which an analysis, a design or a calibration is based.
namespace lorven {

/// Asks the user to open a source-area project. One that was open already counts after a cancel;
/// with none at all, the empty editor is unloaded and the answer is false.
bool AskForKzProject(Workbench& bench);
/// The same for a filter-strip project.
bool AskForLorvenProject(Workbench& bench);

/// Has the windows of the previous analysis cleared away, and forgets its base projects.
void UnloadAnalysisForms(Workbench& bench);

namespace ExecRun {

/// Read the inputs that the open project names into the project model. They throw when one can't
/// be read, so that no analysis is set up on the values of another project.
void LoadBaseKzInputs(Workbench& bench);
void LoadBaseLorvenInputs(Workbench& bench);

/// For a set-up that suits any project: the open ones are its base, however they were opened.
void BaseOnOpenProjects(Workbench& bench);

/// The projects that were loaded so, as their files are now: since then the editors may have left
/// another project's values in the project model. Throws when a file can't be read, and when
/// another project is open in place of one of them.
BaseProjects ReadBaseProjects(const Workbench& bench);

}  // namespace ExecRun
}  // namespace lorven
