#pragma once

#include "calibration/inverse_cfg.h"
#include "calibration/inverse_folder.h"
#include "calibration/windows/parameter_row.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// Sets up one kind of calibration, starts the calibrator, and leads to its results.
class CalibrationWindow : public ChildWindow {
public:
    static constexpr const char* kHydrographName = "frmInvFlow";
    static constexpr const char* kSedigraphName = "frmInvSed2";

    /// Shows the window of that kind with every row on "No", and asks for the measured data.
    /// Without a project, the window keeps the one that it had.
    static void Open(Workbench& bench, CalibrationKind kind, InverseSettings& settings,
                     const std::optional<QString>& project);

    CalibrationWindow(Workbench& bench, CalibrationKind kind, InverseSettings& settings);

protected:
    void OnUnload() override;

private:
    static constexpr const char* kNoProject = "*.prj";

    QLayout* MakeFileRows();
    QLayout* MakeParameterRows();
    QLayout* MakeCommands();

    void BrowseProject();
    void BrowseMeasuredFile();
    void EditMeasuredFile();
    /// The measured data file as the project directory knows it, however it was typed or pasted.
    QString MeasuredFile() const;

    CalibrationPlan Plan() const;
    void Run();
    /// Whether the calibration is of the strip's open project, whose editors may hold typed values.
    bool IsOpenProject(const CalibrationPlan& plan) const;
    bool PassesCoarseDpCheck(const CalibrationPlan& plan) const;
    void RunInverseBatch(const InverseFolder& folder);

    void ShowResults();
    /// Brings the window of the calibration that was set up back to its normal state.
    static void RestoreAfterResults(const Desktop& desktop);
    void Cancel();

    Workbench& bench_;
    CalibrationKind kind_;
    InverseSettings& settings_;
    QLineEdit* project_ = MakeTextBox("txtFileName", kNoProject);
    QLineEdit* measured_ = MakeTextBox("txtFileNameMeas", kNoMeasuredFile);
    std::vector<ParameterRow> rows_;
};

}  // namespace lorven
