#pragma once

#include "charts/labelled_chart.h"
#include "uncertainty/results.h"

// The distribution of one quantity over the simulations, drawn through the middles of its bins
// from half a bin below its minimum to half a bin above its maximum.
namespace lorven::Uncertainty {

LabelledChart PlotInputFrequency(const UncertaintyResults& results, int input);
LabelledChart PlotOutputFrequency(const UncertaintyResults& results, int output);
LabelledChart PlotInputCdf(const UncertaintyResults& results, int input);
LabelledChart PlotOutputCdf(const UncertaintyResults& results, int output);

}  // namespace lorven::Uncertainty
