#pragma once

#include "workbench/windows/workbench.h"

// Where a calibration takes place, and the dialogs that choose its files. A dialog gives nothing
// when no usable file was chosen.
namespace lorven {

/// The folder whose `inverse` folder the calibrator runs in.
QString CalibrationWorkingDir(const Workbench& bench);

/// Asks for the project when a calibration is set up, and gives its file name. Only the calibrator
/// needs its values, so it is read only if it has to take the place of an open one.
std::optional<QString> OpenInvProject(Workbench& bench);

/// The dialog behind the "Browse" beside the project's name. Gives the bare name of a project that
/// the project directory holds, which is how the calibrator is told of it.
std::optional<QString> BrowseProjectRelativeFile(Workbench& bench);

/// Asks for the measured data, and gives its name relative to the project directory.
std::optional<QString> PickInvMeasuredFile(Workbench& bench);

}  // namespace lorven
