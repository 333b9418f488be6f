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
        /// Runs the design that the function gives once the base projects are saved.
        std::function<void(const std::function<DesignSetup()>&)> Run;
        std::function<void()> ViewResults;
    };

    DesignSetupWindow(Workbench& bench, Actions actions);

    /// Show the open project as the base, and put its editor away. Its inputs have been read. The
    /// window follows the files of the base projects, and shows them as they are.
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

    /// Throws when a file of the base projects can't be read.
    void ShowBase();
    void ChangeKzProject();
    void ChangeLorvenProject();
    /// Opens the base projects again from their files, after saving what was typed into them.
    /// False, after saying so, when the user keeps a file that the save would replace.
    bool ReopenBaseProjects();
    DesignEntries Entries() const;
    void Run();

    Workbench& bench_;
    Actions actions_;
    /// After "View Results", the next run opens the base projects again from their files.
    bool reopenRequested_ = false;
    /// The base projects' model, as the window shows it.
    ProjectModel base_;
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
