/*
 * Leads both calibration menu items into one set-up routine, which clears the shared settings,
 * asks for a project and opens the calibration window for the chosen kind.
 */
#include "calibration/windows/inverse_calibration.h"

#include "analysis/windows/base_projects.h"
#include "calibration/windows/advanced_settings_window.h"
#include "calibration/windows/calibration_files.h"
#include "calibration/windows/calibration_window.h"
#include "editors/windows/project_editor.h"

namespace lorven {

InverseCalibration::InverseCalibration(Workbench& bench) : bench_(bench) {
    bench.OnMenu("mnuInvFlow", [this] { SetUp(CalibrationKind::Hydrograph); });
    bench.OnMenu("mnuInvSediment", [this] { SetUp(CalibrationKind::Sedigraph); });
}

void InverseCalibration::SetUp(CalibrationKind kind) {
    // The window works on these settings by reference, so they are cleared before it opens;
    // otherwise values from an earlier set-up would carry over.
    settings_ = {};
    UnloadAnalysisForms(bench_);
    const std::optional<QString> project = OpenInvProject(bench_);
    bench_.Hide<ProjectEditor>();
    bench_.Hide<AdvancedSettingsWindow>();
    if (kind == CalibrationKind::Sedigraph) {
        bench_.Desk().Hide(CalibrationWindow::kHydrographName);
    }
    CalibrationWindow::Open(bench_, kind, settings_, project);
}

}  // namespace lorven
