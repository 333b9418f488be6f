/*
 * Takes the user from choosing base projects to running a batch on them. Start has each project
 * opened, its inputs loaded and its window filled, and gives up the whole set-up when one is
 * missing. After that the windows' buttons call SwitchTo, DoSimulations and Cancel, which find the
 * windows again by name or through LoadWindow.
 */
#include "analysis/windows/analysis_setup.h"

#include "analysis/windows/base_projects.h"
#include "analysis/windows/batches.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_editor.h"

namespace lorven {
namespace {

void UnloadIfVisible(Desktop& desktop, const QString& name) {
    if (ChildWindow* window = desktop.Find(name); window && !window->isHidden()) {
        window->Unload();
    }
}

}  // namespace

AnalysisSetup::AnalysisSetup(Workbench& bench, QString analysisName,
                             std::array<const char*, 2> windowNames)
    : bench_(bench), analysisName_(std::move(analysisName)), windowNames_(windowNames) {}

std::optional<ProjectKind> AnalysisSetup::Start(AnalysisMode mode) {
    UnloadAnalysisForms(bench_);
    if (mode == AnalysisMode::BothModels && !PrepareOrGiveUp(kSourceAreaProject, mode)) {
        return kSourceAreaProject;
    }
    // Set before the filter-strip window is prepared, because ParameterWindow reads the mode when
    // it arranges and draws that window.
    bench_.State.Mode = mode;
    if (!PrepareOrGiveUp(kFilterStripProject, mode)) {
        return kFilterStripProject;
    }
    return std::nullopt;
}

bool AnalysisSetup::PrepareOrGiveUp(ProjectKind kind, AnalysisMode mode) {
    bool prepared = false;
    // The flag is set only once Prepare has returned, so an exception leaves it false.
    bench_.Desk().Attempt([&] { prepared = Prepare(kind); });
    if (!prepared) {
        bench_.Prompt().Message(
            QString("You selected to run %1 with %2 - You must select a %3 project, Try again!")
                .arg(analysisName_, mode == AnalysisMode::BothModels ? "KZ and LORV" : "LORV",
                     kind == kSourceAreaProject ? "KZ" : "LORV"));
        // This also clears the source-area window if that was prepared already and only the
        // filter-strip project is missing.
        UnloadAnalysisForms(bench_);
    }
    return prepared;
}

bool AnalysisSetup::Prepare(ProjectKind kind) {
    const bool sourceArea = kind == kSourceAreaProject;
    if (!(sourceArea ? AskForKzProject(bench_) : AskForLorvenProject(bench_))) {
        bench_.Unload<KzProjectEditor>();
        return false;
    }
    (sourceArea ? ExecRun::LoadBaseKzInputs : ExecRun::LoadBaseLorvenInputs)(bench_);
    // The inputs come first: loading them records the base project that Fill reads, and an input
    // that can't be read throws before a window is loaded.
    ParameterWindow& window = LoadWindow(kind);
    window.Fill();
    window.Show();
    return true;
}

void AnalysisSetup::SwitchTo(ProjectKind kind) {
    ParameterWindow& window = LoadWindow(kind);
    window.Show();
    // A filled window is only shown, so going back and forth between the two asks for no project
    // again.
    if (!window.IsFilled()) {
        Prepare(kind);
        window.Show();
    }
}

void AnalysisSetup::DoSimulations(ProjectKind kind) {
    // RunBatch calls this after saving the editors and before reading the base for the runs, so
    // the redrawn windows and the driver's plan both follow the saved files.
    RunBatch(bench_, [this, kind] {
        // The header of a result file names the base values as the window shows them.
        for (const char* name : windowNames_) {
            // Both windows are redrawn, whichever one the button is on. One that is closed or was
            // never filled is passed over.
            if (auto* window = bench_.Desk().Find<ParameterWindow>(name);
                window && window->IsFilled()) {
                window->Redraw();
            }
        }
        return MakeDriver(kind);
    });
}

void AnalysisSetup::Cancel(ProjectKind kind) {
    Desktop& desktop = bench_.Desk();
    desktop.Unload(windowNames_[kind]);
    UnloadIfVisible(desktop, ProjectEditor::kName);
    // With both models the set-up is cancelled as a whole, from either window.
    if (bench_.State.Mode == AnalysisMode::BothModels) {
        UnloadIfVisible(desktop, KzProjectEditor::kName);
        for (const char* name : windowNames_) {
            desktop.Unload(name);
        }
    }
}

}  // namespace lorven
