#pragma once

#include "engine/analysis_params.h"
#include "engine/batch.h"

namespace lorven {

/// One parameter's row of the sensitivity set-up, in the units of the analyses.
struct SensitivityRange {
    bool Selected = false;
    double SensBase = 0;  ///< Goes into the file's header only; the runs start from the project.
    double SensMin = 0;
    double SensMax = 0;
    double SensIncrement = 0;
};

/// What the set-up windows ask of a sensitivity batch, by AnalysisParam.
using SensitivityPlan = std::array<SensitivityRange, kParamCount>;

// Each driver asks for its result files before the first run. A cancelled run gets no row.
namespace ExecRun {

/// One .sen file for each selected parameter whose increment isn't 0: the base run, then its steps.
void RunSensitivityKzLorven(const Batch& batch, const SensitivityPlan& plan);
/// The same for the filter strip alone and its four parameters.
void RunSensitivityLorvenOnly(const Batch& batch, const SensitivityPlan& plan);

/// One .msn file: the base run, then every combination of the selected parameters' values, the
/// last parameter changing fastest.
void RunMultiDimSensitivity(const Batch& batch, const SensitivityPlan& plan);

}  // namespace ExecRun
}  // namespace lorven
