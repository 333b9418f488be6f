#pragma once

#include "analysis/windows/analysis_setup.h"
#include "uncertainty/windows/distribution_dialog.h"

namespace lorven {

/// The Local Uncertainty menu, and the distributions, which outlive its windows.
class UncertaintyAnalysis : public AnalysisSetup {
public:
    /// Attaches itself to the menu items.
    explicit UncertaintyAnalysis(Workbench& bench);

private:
    void SetUp(AnalysisMode mode);

    bool Prepare(ProjectKind kind) override;
    void LoadAnotherProject(ProjectKind kind) override;
    ParameterWindow& LoadWindow(ProjectKind kind) override;
    BatchDriver MakeDriver(ProjectKind kind) const override;

    Uncertainty::Distributions distributions_;
};

}  // namespace lorven
