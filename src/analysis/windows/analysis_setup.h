#pragma once

#include "analysis/windows/parameter_window.h"

namespace lorven {

/// Leads from the choice of the base projects to the batch, the same way for the sensitivity and
/// the uncertainty analysis. These supply the windows and the drivers.
class AnalysisSetup : public SetupCommands {
public:
    Q_DISABLE_COPY_MOVE(AnalysisSetup)

    Workbench& Bench() const override { return bench_; }
    /// A window that had been closed asks for its project anew.
    void SwitchTo(ProjectKind kind) override;
    void LoadAnotherProject(ProjectKind kind) override { Prepare(kind); }
    void DoSimulations(ProjectKind kind) override;
    void Cancel(ProjectKind kind) override;

protected:
    /// `analysisName` goes into messages; `windowNames` are in the order of ProjectKind.
    AnalysisSetup(Workbench& bench, QString analysisName, std::array<const char*, 2> windowNames);

    /// Clears away the previous analysis and prepares the windows of the mode. When the user ends
    /// up without one of the projects, no window is left and that project is returned.
    std::optional<ProjectKind> Start(AnalysisMode mode);

    /// Asks for a base project, reads its inputs and fills its window. False when none was chosen;
    /// throws when an input can't be read.
    virtual bool Prepare(ProjectKind kind);

    /// Loads the window if need be, without showing it.
    virtual ParameterWindow& LoadWindow(ProjectKind kind) = 0;
    /// The driver that the button on the window of that kind starts, with the plan as it stands.
    virtual BatchDriver MakeDriver(ProjectKind kind) const = 0;

private:
    bool PrepareOrGiveUp(ProjectKind kind, AnalysisMode mode);

    Workbench& bench_;
    QString analysisName_;
    std::array<const char*, 2> windowNames_;
};

}  // namespace lorven
