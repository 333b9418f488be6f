/*
 * Lets the user edit the configuration through text boxes that are paired with the settings they
 * stand for. Fill copies the settings into the boxes, and nothing is written back until
 * AcceptAndSave.
 */
#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Edits and saves the configuration, and carries the debug option.
class SetupWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmSetIni";

    explicit SetupWindow(Workbench& bench);

    void Fill(const AppConfig& config);
    void SetProjectDir(const QString& folder);

private:
    void Browse();
    void AcceptAndSave();

    Workbench& bench_;
    // Loading and saving both loop over these pairs, so a text setting added here takes part in
    // both.
    QList<std::pair<QLineEdit*, QString AppConfig::*>> boxes_;
    QLineEdit* projectDir_ = MakeTextBox("txtProjDir");
    QCheckBox* debug_ = MakeCheckBox(
        "chkDebugOpt",
        "Check here to turn on Debug Option (usually not checked - only on for this run)");
    QCheckBox* associate_ = MakeCheckBox(
        "chkAssociate",
        "Associate Project files (*prj and *.lis) with lorven-w (option not yet available)");
};

}  // namespace lorven
