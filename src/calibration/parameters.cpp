/*
 * Holds the parameter tables of the flow and the sediment module, and picks the table or label
 * that goes with a kind of calibration. The order of the entries matters beyond this code: the
 * calibration window makes one row for each in turn, and fixed row numbers point into the sediment
 * table.
 */
#include "calibration/parameters.h"

namespace lorven {
namespace {

// The comments differ by a blank here and there. The calibrator isn't ours, so it gets them
// exactly as it knows them.
constexpr CalibrationParameter kFlowParameters[] = {
    {"VKS", "Vertical Saturated K           (VKS, m/s)", " % Vertical saturated K (m/s)",
     " %Vertical saturated K (m/s)"},
    {"SAV", "Average suction wetting front (SAV, m)", " % Average suction at the wetting front (m)",
     " %Average suction at the wetting front (m)"},
    {"OS", "Saturated water content       (OS, m3/m3)", " % Saturated water content (m3/m3)",
     " %Saturated water content (m3/m3)"},
    {"OI", "Initial water content                (OI, m3/m3)", " % Initial water content (m3/m3)",
     " %Initial water content (m3/m3)"},
    {"SM", "Maximum Surface Storage (SM, m)", " % Maximum surface storage (m)"},
    {"SCHK", "Filter fraction where ponding   is checked (SCHK, - )",
     " % Filter fraction where ponding is checked"},
    {"FWIDTH", "Filter width (FWIDTH, m)", " % Filter width"},
    {"VL", "Filter length (VL, m)", " % Filter length"},
    {"RNA", "Filter Manning's n                 (RNA, s/m^1-3)", " % nk"},
    {"SOA", "Average FIlter Slope           (SOA, m/m)", " % Sok"},
};

// COARSE, DP and SG must stay at the indexes 4, 7 and 8, which kCoarseRow, kDiameterRow and
// kDensityRow hold. After a move, code that uses these constants would read another parameter's
// row. An entry with three strings uses its Comment in all three places, and a fourth string
// replaces IdleComment. COARSE names its members because it sets FittedComment and leaves
// IdleComment at the default.
constexpr CalibrationParameter kSedimentParameters[] = {
    {"SS", "Spacing for grass stems         (SS, cm)", " % Spacing for grass stems (cm)",
     " %Spacing for grass stems (cm)"},
    {"VN", "Roughness- grass Manning's   (VN ,s/cm^1/3)",
     " % Roughness- grass Manning's (s/cm^1/3)", " %Roughness- grass Manning's (s/cm^1/3)"},
    {"H", "Height of grass  (H, cm)", " % Height of grass (cm)", " %Height of grass (cm)"},
    {"VN2", "Roughness- bare surface Manning's n (VN2,s/m^1/3)",
     " % Roughness- bare surface Manning's n (s/m^1/3)",
     " %Roughness- bare surface Manning's n (s/m^1/3)"},
    {.Symbol = "COARSE",
     .Label = "Coarse sediment fraction d>0.0037 cm  (COARSE, unit fraction)",
     .Comment = " % Coarse sediment fraction d>0.0037cm (g/g)",
     .FittedComment = " %  Coarse sediment fraction d>0.0037cm (g/g)"},
    {"CI", "Incoming Flow sediment concentration (CI,g/cm3)",
     " % Incoming Flow sediment concentration, (g/cm3)"},
    {"POR", "Porosity of deposited sediment (POR, %/100)",
     " % Porosity of deposited sediment (m3/m3)"},
    {"DP", "Sediment particle class, diameter d50 (DP,cm)",
     " % Sediment particle class, diameter d50 (cm)"},
    {"SG", "Sediment particle density (SG,g/cm3)", " % Sediment particle density"},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// Its size is 10 for the flow module and 9 for the sediment module.
std::span<const CalibrationParameter> CalibrationParameters(CalibrationKind kind) {
    if (kind == CalibrationKind::Hydrograph) {
        return kFlowParameters;
    }
    return kSedimentParameters;
}

const char* MeasuredFileLabel(CalibrationKind kind) {
    return kind == CalibrationKind::Hydrograph ? "Hydrograph Measured Data File"
                                               : "Sedimentograph Measured Data File";
}

}  // namespace lorven
