#pragma once

#include "analysis/windows/parameter_window.h"
#include "uncertainty/windows/distribution_dialog.h"

namespace lorven::Uncertainty {

/// Takes the distributions of one project's parameters and the number of samples.
class DistributionsWindow : public ParameterWindow {
public:
    /// In the order of ProjectKind.
    static constexpr std::array kNames = {"frmUncKzParam", "frmUncVFSparams"};

    DistributionsWindow(SetupCommands& setup, ProjectKind kind, Distributions& distributions);

    /// Puts the window's options into the plan, and takes its unticked parameters out.
    void ApplyTo(UncertaintyPlan& plan) const;

protected:
    void ShowBaseValues(const ParamValues& values) override;

private:
    struct ParamRow {
        QCheckBox* Tick;
        QLineEdit* Base;
        QComboBox* List;
    };

    void AddParamRow(QGridLayout* grid, AnalysisParam param);
    void SetParameters(AnalysisParam param);
    /// The base values that the dialogs offer for the window's parameters.
    ParamValues DialogValues() const;

    Distributions& distributions_;
    std::array<ParamRow, kParamCount> rows_{};  ///< Only those of Params() exist.
    QLineEdit* samples_;
    QCheckBox* log_ = nullptr;  ///< Only the filter strip's window has it.
};

}  // namespace lorven::Uncertainty
