#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Runs a driver on a copy of the base projects, with the progress window and the save dialog for
/// its result files. It returns when the batch is over, and passes on the driver's refusals.
void RunBatch(Workbench& bench, const BatchDriver& driver);

}  // namespace lorven
