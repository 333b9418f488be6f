#pragma once

#include "workbench/windows/workbench.h"

namespace lorven::Sensitivity {

/// Asks for a .sen file, and shows the window that plots and reports it.
void ReadSensitivityResults(Workbench& bench);

}  // namespace lorven::Sensitivity
