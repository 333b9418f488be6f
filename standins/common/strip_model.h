#pragma once

#include <vector>

#include "project/project_model.h"

// A filter strip as a cascade of shallow pools: Green-Ampt infiltration in each, Manning's
// equation from one to the next, and Stokes settling between the stems. It makes no use of the
// numerical settings, the ponding check, the wedge feedback or the particle class.
namespace lorven::standin {

/// The mean rates of one time step.
struct StripStep {
    double Time = 0;          ///< The middle of the step, s.
    double Rainfall = 0;      ///< On the whole strip, m³/s.
    double Inflow = 0;        ///< m³/s.
    double Infiltration = 0;  ///< m³/s.
    double Outflow = 0;       ///< m³/s.
    double SedimentIn = 0;    ///< kg/s.
    double SedimentOut = 0;   ///< kg/s.
};

/// What a storm does to one stretch of the strip.
struct StripCell {
    double Distance = 0;     ///< From the upper edge to the stretch's end, m.
    double Roughness = 0;    ///< Manning's n.
    double Slope = 0;        ///< m/m.
    double PeakDepth = 0;    ///< m.
    double Infiltrated = 0;  ///< m.
};

struct StripResult {
    std::vector<StripStep> Steps;
    std::vector<StripCell> Cells;
    double Rainfall = 0;          ///< m³. Rainfall + RunoffIn = Infiltration + RunoffOut.
    double RunoffIn = 0;          ///< m³.
    double Infiltration = 0;      ///< m³.
    double RunoffOut = 0;         ///< m³.
    double SedimentIn = 0;        ///< kg. SedimentIn = SedimentRetained + SedimentOut.
    double SedimentRetained = 0;  ///< kg.
    double SedimentOut = 0;       ///< kg.
};

/// Routes the storm through the strip, in a millisecond or two. The results change smoothly with
/// the parameters, so a search can follow them. Throws as CheckStripInputs does.
StripResult SimulateStrip(const ProjectModel& model);

}  // namespace lorven::standin
