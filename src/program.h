#pragma once

#include <QDir>

#include "calibration/windows/inverse_calibration.h"
#include "design/windows/design_analysis.h"
#include "sensitivity/windows/sensitivity_analysis.h"
#include "uncertainty/windows/uncertainty_analysis.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The workbench with every feature attached to its menu items.
class Program {
public:
    /// `startFolder` is the folder in which the program was started.
    Program(const QString& programFolder, Prompts& prompts,
            const QString& startFolder = QDir::currentPath());

    /// Shows the main window; `arguments` are those of the command line.
    void Start(const QStringList& arguments = {});

    Workbench& Bench() { return bench_; }

private:
    Workbench bench_;
    DesignAnalysis design_{bench_};
    InverseCalibration calibration_{bench_};
    SensitivityAnalysis sensitivity_{bench_};
    UncertaintyAnalysis uncertainty_{bench_};
};

}  // namespace lorven
