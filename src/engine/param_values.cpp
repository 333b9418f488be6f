/*
 * Carries the analysis parameters between the project model and a flat array indexed by parameter.
 * ParamValuesOf reads them out, a batch changes entries, HeldValue and CapWaterContent keep them
 * within bounds, and WithParamValues puts them into a copy of the model. Conductivity is the one
 * value that changes its unit on the way, so the factor has to be the same in both directions.
 */
#include "engine/param_values.h"

namespace lorven {
namespace {

/// By how much the initial water content may exceed saturation, cm³/cm³.
constexpr double kSaturationTolerance = 0.001;

}  // namespace

ParamValues ParamValuesOf(const ProjectModel& model, AnalysisMode mode) {
    ParamValues values{};
    values[kSatConductivity] = model.Soil.SatConductivity * kCmPerHourPerMeterPerSecond;
    values[kInitWaterContent] = model.Soil.InitWaterContent;
    values[kParticleDiameter] = model.Sediment.MedianDiameter;
    values[kStemSpacing] = model.Vegetation.StemSpacing;
    if (mode == AnalysisMode::BothModels) {
        values[kCurveNumber] = model.Source.CurveNumber;
        values[kErodibility] = model.Source.Erodibility;
        values[kCropFactor] = model.Source.CropFactor;
        values[kPracticeFactor] = model.Source.PracticeFactor;
        // Replaces the strip's diameter set above: with both models the entry stands for the
        // source area's.
        values[kParticleDiameter] = model.Source.ParticleDiameter;
    }
    return values;
}

ProjectModel WithParamValues(ProjectModel model, const ParamValues& values, AnalysisMode mode) {
    model.Soil.SatConductivity = values[kSatConductivity] / kCmPerHourPerMeterPerSecond;
    model.Soil.InitWaterContent = values[kInitWaterContent];
    model.Vegetation.StemSpacing = values[kStemSpacing];
    if (mode == AnalysisMode::BothModels) {
        model.Source.CurveNumber = values[kCurveNumber];
        model.Source.Erodibility = values[kErodibility];
        model.Source.CropFactor = values[kCropFactor];
        model.Source.PracticeFactor = values[kPracticeFactor];
        model.Source.ParticleDiameter = values[kParticleDiameter];
    }
    return model;
}

ProjectModel WithParamValuesAndSediment(const ProjectModel& base, const ParamValues& values,
                                        AnalysisMode mode, bool diameterVaried) {
    ProjectModel model = WithParamValues(base, values, mode);
    // With both models, a diameter of 0 or less leaves the strip's sediment as the project has it.
    if (mode == AnalysisMode::BothModels ? values[kParticleDiameter] > 0 : diameterVaried) {
        model.Sediment.MedianDiameter = values[kParticleDiameter];
        model.Sediment.ParticleClass = kUserParticleClass;
    }
    return model;
}

double HeldValue(int param, double baseValue) {
    const bool modelChooses =
        (param == kErodibility || param == kParticleDiameter) && baseValue == kModelChooses;
    return modelChooses ? baseValue : ParamLimits[param].Clamp(baseValue);
}

void CapWaterContent(ParamValues& values, const SoilParams& soil) {
    // The tolerance decides whether to act, the margin where to land: at a saturation of 0.40, a
    // content of 0.4005 stays, while 0.45 becomes 0.40 less kSaturationMargin.
    if (values[kInitWaterContent] > soil.SatWaterContent + kSaturationTolerance) {
        values[kInitWaterContent] = soil.SatWaterContent - kSaturationMargin;
    }
}

}  // namespace lorven
