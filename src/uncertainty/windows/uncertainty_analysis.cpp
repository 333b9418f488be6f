/*
 * Connects the menu to the set-up of Monte-Carlo runs and to the analysis of their results. The
 * windows and dialogs work on the distributions_ held here by reference. For a batch they are
 * copied into a plan, to which each loaded window adds its own options.
 */
#include "uncertainty/windows/uncertainty_analysis.h"

#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "uncertainty/windows/analysis_window.h"
#include "uncertainty/windows/distributions_window.h"

namespace lorven {

using Uncertainty::DistributionsWindow;

UncertaintyAnalysis::UncertaintyAnalysis(Workbench& bench)
    : AnalysisSetup(bench, "Uncertainty", DistributionsWindow::kNames) {
    // The handlers keep this pointer, so the object has to live as long as the menu can call them.
    bench.OnMenu("mnuUncertlorv", [this] { SetUp(AnalysisMode::FilterStripOnly); });
    bench.OnMenu("mnuUncertKzLorv", [this] { SetUp(AnalysisMode::BothModels); });
    bench.OnMenu("mnuUncAnalysis", [&bench] { Uncertainty::AnalyzeUncertaintyResults(bench); });
}

void UncertaintyAnalysis::SetUp(AnalysisMode mode) {
    // An empty result compares unequal, so the mode is reset just when the filter strip's project
    // is missing.
    if (const std::optional<ProjectKind> missing = Start(mode); missing == kFilterStripProject) {
        Bench().State.Mode = AnalysisMode::None;
    }
}

bool UncertaintyAnalysis::Prepare(ProjectKind kind) {
    if (!AnalysisSetup::Prepare(kind)) {
        Bench().Unload<ProjectEditor>();
        return false;
    }
    // Clears the codes of all parameters, the source area's included. Preparing a source area
    // project leaves them alone.
    if (kind == kFilterStripProject) {
        for (ParamDistribution& distribution : distributions_) {
            distribution.Code = Distribution::NotVaried;
        }
    }
    return true;
}

void UncertaintyAnalysis::LoadAnotherProject(ProjectKind kind) {
    const ProjectPickFlag pick = kind == kSourceAreaProject ? fileio::OpenKzProjectProc(Bench())
                                                            : fileio::FileOpenProc(Bench());
    // A project that was refused leaves the set-up as a cancel does: with the open one.
    if (pick == ProjectPickFlag::Opened) {
        Prepare(kind);
    }
}

ParameterWindow& UncertaintyAnalysis::LoadWindow(ProjectKind kind) {
    return Bench().Desk().LoadHiddenAs<DistributionsWindow>(DistributionsWindow::kNames[kind],
                                                            *this, kind, distributions_);
}

BatchDriver UncertaintyAnalysis::MakeDriver(ProjectKind /*kind*/) const {
    UncertaintyPlan plan{distributions_};
    for (const char* name : DistributionsWindow::kNames) {
        // Without its window, a project keeps its stored distributions and the plan's initial
        // sample count.
        if (const auto* window = Bench().Desk().Find<DistributionsWindow>(name)) {
            window->ApplyTo(plan);
        }
    }
    const auto run = Bench().State.Mode == AnalysisMode::BothModels
                         ? ExecRun::RunUncertaintyKzLorven
                         : ExecRun::RunUncertaintyLorvenOnly;
    // Captures copies, so changes made in the windows afterwards don't reach this driver.
    return [run, plan](const Batch& batch) { run(batch, plan); };
}

}  // namespace lorven
