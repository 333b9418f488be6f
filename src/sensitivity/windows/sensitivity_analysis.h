#pragma once

#include "analysis/windows/analysis_setup.h"

namespace lorven {

/// The Local Sensitivity menu.
class SensitivityAnalysis : public AnalysisSetup {
public:
    /// Attaches itself to the menu items.
    explicit SensitivityAnalysis(Workbench& bench);

private:
    ParameterWindow& LoadWindow(ProjectKind kind) override;
    BatchDriver MakeDriver(ProjectKind kind) const override;
};

}  // namespace lorven
