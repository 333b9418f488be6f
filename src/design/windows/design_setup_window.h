#pragma once

#include "design/design_setup.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// Takes the storms and the ranges of a design, and runs it. Unloading it unloads both project
/// editors.
class DesignSetupWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmDesVFS";

    struct Actions {
        std::function<void(const DesignSetup&)> Run;
        std::function<void()> ViewResults;
    };

    DesignSetupWindow(Workbench& bench, Actions actions);

    /// Show the open project as the base, and put its editor away. Its inputs have been read.
    void ShowKzBase();
    void ShowLorvenBase();

protected:
    void OnUnload() override;

private:
    /// First value, last value, increment.
    using RangeBoxes = std::array<QLineEdit*, 3>;
    struct VariableRow {
        QCheckBox* Varied;
        RangeBoxes Range;
        QLineEdit* Base;
    };

    QLayout* MakeProjectRows();
    QLayout* MakeStormRows();
    QLayout* MakeVariableRows();

    void ShowStrip(const QString& projectName, const ProjectModel& model);
    void ChangeKzProject();
    void ChangeLorvenProject();
    void ReopenBaseProjects();
    DesignEntries Entries(const ProjectModel& base) const;
    void Run();

    Workbench& bench_;
    Actions actions_;
    /// After "View Results", the next run opens the base projects again from their files.
    bool reopenRequested_ = false;
    QLabel* kzProject_ = MakeLabel("No file selected", "lblKZfile", {.Bold = true});
    QLabel* lorvenProject_ = MakeLabel("No file selected", "lblVFSfile", {.Bold = true});
    QLineEdit* duration_ = nullptr;
    QRadioButton* stormValues_ = MakeOption("OptDesStorm", design_captions::kStormValues);
    QRadioButton* stormRange_ = MakeOption("optDesStormRange", design_captions::kStormRange);
    std::array<QLineEdit*, design_captions::kReturnPeriods.size()> amounts_{};
    RangeBoxes stormRangeBoxes_{};
    std::array<VariableRow, kDesignVariables.size()> variables_{};
    QLineEdit* resultsName_ = MakeTextBox("txtResFilename", "DesignRes");
};

}  // namespace lorven
