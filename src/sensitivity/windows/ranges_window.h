#pragma once

#include "analysis/windows/parameter_window.h"
#include "engine/sensitivity_runs.h"

namespace lorven::Sensitivity {

/// Takes the ranges over which one project's parameters are varied.
class RangesWindow : public ParameterWindow {
public:
    /// In the order of ProjectKind.
    static constexpr std::array kNames = {"frmSenKZParams", "frmSenVFSParams"};

    RangesWindow(SetupCommands& setup, ProjectKind kind);

    /// Puts the window's four rows into the plan.
    void AddTo(SensitivityPlan& plan) const;
    bool AsksForFullGrid() const { return fullGrid_->isChecked(); }

protected:
    void ShowBaseValues(const ParamValues& values) override;

private:
    enum Box { kBase, kMinimum, kMaximum, kIncrement };
    struct ParamRow {
        QCheckBox* Tick;
        std::array<QLineEdit*, 4> Boxes;

        double Value(Box box) const;
    };

    void AddParamRow(QGridLayout* grid, AnalysisParam param);
    void KeepInRange(AnalysisParam param, Box box);

    std::array<ParamRow, kParamCount> rows_{};  ///< Only those of Params() exist.
    QCheckBox* fullGrid_ =
        MakeCheckBox("chkMultiSens", "Run Multi-dimensional Sensitivity Analysis");
};

}  // namespace lorven::Sensitivity
