#pragma once

#include "charts/labelled_chart.h"
#include "sensitivity/results.h"

namespace lorven::Sensitivity {

/// The output against the varied input at every step; the base run isn't drawn.
LabelledChart PlotOutputVsInput(const SensitivityResults& results, int output);

/// A sensitivity of the output at every step that has a neighbour on both sides. These throw when
/// fewer than two steps have, and when the measure is undefined for the whole file.
LabelledChart PlotAbsSensitivity(const SensitivityResults& results, int output);
LabelledChart PlotRelBaseSensitivity(const SensitivityResults& results, int output);
LabelledChart PlotRelSensitivity(const SensitivityResults& results, int output);

}  // namespace lorven::Sensitivity
