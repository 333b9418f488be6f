#pragma once

#include <QStringList>

#include "sensitivity/results.h"

namespace lorven::Sensitivity {

/// The two copies of a report differ in a few headings and empty lines.
struct ReportText {
    QStringList File;
    QStringList Viewer;
};

/// For each of the eleven outputs: its statistics, its three sensitivities at every step, and the
/// statistics and fits of those.
ReportText SensitivityReport(const SensitivityResults& results);

}  // namespace lorven::Sensitivity
