#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Runs a driver on a copy of the base projects, with the progress window and the save dialog for
/// its result files. What the open editors of the base projects show is saved first, as for a run
/// of the project, and only then does `plan` give the driver, with the plan as the windows show it
/// by then. It returns when the batch is over, and passes on the driver's refusals.
void RunBatch(Workbench& bench, const std::function<BatchDriver()>& plan);
/// The same for a driver whose plan is set already.
void RunBatch(Workbench& bench, const BatchDriver& driver);

}  // namespace lorven
