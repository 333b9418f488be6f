#pragma once

#include <QStringList>
#include <vector>

#include "calibration/inverse_settings.h"
#include "calibration/parameters.h"
#include "workbench/configuration.h"

// inverse.cfg, from which the calibrator takes all its instructions.
namespace lorven {

/// Stands for no measured-data file at all.
inline constexpr const char* kNoMeasuredFile = "*.txt";

/// One calibration, as its set-up window describes it.
struct CalibrationPlan {
    CalibrationKind Kind = CalibrationKind::Hydrograph;
    QString WorkingDir;            ///< The project directory, a full path.
    QString ProjectName;           ///< A project that the project directory holds.
    QString MeasuredFile;          ///< Relative to the project directory, or a full path.
    std::vector<RowSetting> Rows;  ///< One for each of CalibrationParameters(Kind).
    InverseSettings Settings;
};

/// The 52 lines of the file. Throws, naming the box, when a "Change" row holds no number, a bound
/// of a "Calibrate" row isn't one word, the measured file lies outside the inverse folder, or the
/// exit file name isn't a plain name.
QStringList InverseCfgLines(const CalibrationPlan& plan, const ProjectDirectory& directory);

/// Throws, naming the box or the file, when InverseCfgLines refuses the plan, or when its project
/// is missing or isn't the project directory's.
void RequireInverseCfg(const CalibrationPlan& plan, const ProjectDirectory& directory);
/// Throws, naming the box or the file, unless the plan's measured data file is there.
void RequireMeasuredFile(const CalibrationPlan& plan, const ProjectDirectory& directory);

/// Replaces inverse.cfg and, for a hydrograph, empties the fitted-parameter file. A plan that
/// either of the two above refuses touches no file.
void WriteInverseCfg(const CalibrationPlan& plan, const ProjectDirectory& directory);

}  // namespace lorven
