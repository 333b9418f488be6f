/*
 * Turns menu choices into sensitivity runs or a view of their results. The two start items pass
 * different modes to Start, and MakeDriver picks the run function from the mode held in the
 * bench's state. It then gathers the plan from the ranges windows that the desk can find, and
 * returns a driver that runs each batch with that plan.
 */
#include "sensitivity/windows/sensitivity_analysis.h"

#include "sensitivity/windows/analysis_window.h"
#include "sensitivity/windows/ranges_window.h"

namespace lorven {

using Sensitivity::RangesWindow;

SensitivityAnalysis::SensitivityAnalysis(Workbench& bench)
    : AnalysisSetup(bench, "Sensitivity", RangesWindow::kNames) {
    bench.OnMenu("mnuLorvSensParam", [this] { Start(AnalysisMode::FilterStripOnly); });
    bench.OnMenu("mnuSensParam", [this] { Start(AnalysisMode::BothModels); });
    bench.OnMenu("mnuSensAnalysis", [&bench] { Sensitivity::ReadSensitivityResults(bench); });
}

ParameterWindow& SensitivityAnalysis::LoadWindow(ProjectKind kind) {
    return Bench().Desk().LoadHiddenAs<RangesWindow>(RangesWindow::kNames[kind], *this, kind);
}

BatchDriver SensitivityAnalysis::MakeDriver(ProjectKind kind) const {
    auto run = Bench().State.Mode == AnalysisMode::BothModels ? ExecRun::RunSensitivityKzLorven
                                                              : ExecRun::RunSensitivityLorvenOnly;
    SensitivityPlan plan;
    // A window that isn't found adds nothing, so either project can be varied alone or both
    // together. Only the window of `kind` is asked about the full grid, and its tick overrides the
    // run chosen by mode.
    for (const ProjectKind each : {kSourceAreaProject, kFilterStripProject}) {
        if (const auto* window = Bench().Desk().Find<RangesWindow>(RangesWindow::kNames[each])) {
            window->AddTo(plan);
            if (each == kind && window->AsksForFullGrid()) {
                run = ExecRun::RunMultiDimSensitivity;
            }
        }
    }
    return [run, plan](const Batch& batch) { run(batch, plan); };
}

}  // namespace lorven
