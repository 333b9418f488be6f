#pragma once

#include <QStringList>

#include "uncertainty/results.h"

namespace lorven::Uncertainty {

/// The sampled distributions of the varied inputs and of all outputs, as the lines of a report.
QStringList UncertaintyReport(const UncertaintyResults& results);

}  // namespace lorven::Uncertainty
