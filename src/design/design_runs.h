#pragma once

#include "design/design_setup.h"
#include "engine/batch.h"

namespace lorven::DesignRoutines {

/// The share of the pesticide that leaves the strip, if the .owq file is there and tells it.
std::optional<double> ReadPollutantRatio(const QString& path);

/// Where the results of a design on these base projects go.
QString DesignResultsPath(const BaseProjects& base, const DesignSetup& setup);

/// Replaces the results file and adds a row for each run: storm by storm, first every length at
/// the base spacing, then every spacing at the base length. A cancelled run gets no row.
void RunDesignSimulations(const Batch& batch, const DesignSetup& setup);

}  // namespace lorven::DesignRoutines
