#pragma once

#include "editors/windows/input_editor.h"

namespace lorven {

/// Edits the sorption of a pesticide, given either directly as Kd or as Koc and organic carbon.
class WaterQualityEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditIwqTalso";

    explicit WaterQualityEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    /// Opens the boxes of the chosen method; locks and empties the others.
    void SwitchMethod();
    void Write(const QString& path) override;
    /// Only an input that is unread takes the name; otherwise the project keeps the one it has.
    void PutFileIntoProject(const QString& name) override;
    void SaveAndClose() override;

    FillInputForms::FieldForm<WaterQualityParams> form_;
    QCheckBox* directInput_ = MakeCheckBox("chkDistCoef", "Direct Input?");
};

}  // namespace lorven
