#pragma once

#include <span>

#include "engine/monte_carlo.h"
#include "platform/ui/child_window.h"

namespace lorven::Uncertainty {

/// How each parameter is drawn, by AnalysisParam.
using Distributions = std::array<ParamDistribution, kParamCount>;

/// The names of the distributions, in the order of their codes.
QStringList DistributionNames();

/// Opens the dialog of that distribution for one parameter, or turns an open one to it. Its Done
/// stores into `distributions`, which has to outlive it. Throws when no distribution is given.
void ShowDistributionDialog(Desktop& desktop, Distributions& distributions, Distribution code,
                            AnalysisParam param, double baseValue, const QString& name);
/// Has each open dialog of one of these parameters offer its new base value, in the boxes that the
/// user hasn't typed over.
void RedrawDistributionDialogs(Desktop& desktop, std::span<const AnalysisParam> params,
                               const ParamValues& baseValues);

}  // namespace lorven::Uncertainty
