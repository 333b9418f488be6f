#pragma once

#include "workbench/windows/workbench.h"

namespace lorven::Uncertainty {

/// Asks for a Monte-Carlo result file, and shows the window that plots and reports it.
void AnalyzeUncertaintyResults(Workbench& bench);

}  // namespace lorven::Uncertainty
