#pragma once

#include <functional>
#include <vector>

#include "calibration/measured_series.h"
#include "calibration/parameters.h"
#include "project/project_model.h"

namespace lorven::standin {

/// A parameter to be fitted between its limits.
struct Unknown {
    const char* Symbol;
    std::function<void(ProjectModel&, double)> Set;
    double Min = 0;
    double Max = 0;
};

/// What inverse.cfg asks for.
struct Instructions {
    CalibrationKind Kind = CalibrationKind::Hydrograph;
    ProjectModel Model;  ///< The project, with the changed values in it.
    MeasuredSeries Measured;
    std::vector<Unknown> Unknowns;
    int Iterations = 0;
    QString FittedParamFile;
};

/// Reads inverse.cfg and the measured series from the current folder, and the project from the
/// folder above it. Throws when one of them is missing or makes no sense.
Instructions ReadInstructions();

}  // namespace lorven::standin
