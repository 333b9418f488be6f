#pragma once

#include "engine/analysis_params.h"
#include "project/project_model.h"

// How the values of the eight analysis parameters go into the project model and come out of it.
namespace lorven {

/// The first parameter that an analysis in this mode can vary; all later ones follow.
constexpr int FirstParam(AnalysisMode mode) {
    return mode == AnalysisMode::BothModels ? kCurveNumber : kFirstStripParam;
}

/// The model's values in the units of the analyses. For the filter strip alone, the source-area
/// parameters are 0 and the diameter is that of the strip's sediment.
ParamValues ParamValuesOf(const ProjectModel& model, AnalysisMode mode);

/// The model with the values put in, but with the strip's sediment as it was.
ProjectModel WithParamValues(ProjectModel model, const ParamValues& values, AnalysisMode mode);

/// WithParamValues, and the diameter goes into the strip's sediment too, as a particle class of the
/// user's own: with both models unless it is left to the source-area model, and for the filter
/// strip alone while it is varied.
ProjectModel WithParamValuesAndSediment(const ProjectModel& base, const ParamValues& values,
                                        AnalysisMode mode, bool diameterVaried);

/// The value of a parameter that isn't varied: its base value, within the limits. An erodibility
/// or a diameter that is left to the model stays so, since a limit would stand for another soil.
double HeldValue(int param, double baseValue);

/// Lowers an initial water content that is more than the soil can hold.
void CapWaterContent(ParamValues& values, const SoilParams& soil);

}  // namespace lorven
