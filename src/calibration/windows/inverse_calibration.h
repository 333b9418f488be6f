#pragma once

#include "calibration/inverse_settings.h"
#include "calibration/parameters.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The Calibration menu, and the settings that its two windows share.
class InverseCalibration {
public:
    /// Attaches itself to the menu items.
    explicit InverseCalibration(Workbench& bench);
    Q_DISABLE_COPY_MOVE(InverseCalibration)

private:
    void SetUp(CalibrationKind kind);

    Workbench& bench_;
    InverseSettings settings_;
};

}  // namespace lorven
