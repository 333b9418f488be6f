#pragma once

#include "project/project_files.h"
#include "project/records.h"

namespace lorven {
inline namespace globalDeclarations {

/// The inputs of both models. Nothing resets it between projects: a value that a file doesn't
/// supply keeps what the last project or editor left in it.
struct ProjectModel {
    ProjectFileList ProjectFiles;
    KzProjectFileList KzProjectFiles;
    OverlandFlowParams OverlandFlow;
    SoilParams Soil;
    VegetationParams Vegetation;
    SedimentParams Sediment;
    WaterQualityParams WaterQuality;
    RainfallTable Rainfall;
    RunoffTable Runoff;
    SourceAreaParams Source;

    bool operator==(const ProjectModel&) const = default;
};

}  // namespace globalDeclarations
}  // namespace lorven
