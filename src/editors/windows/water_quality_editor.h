#pragma once

#include "editors/windows/input_editor.h"

namespace lorven {

/// Edits the sorption of a pesticide, given either directly as Kd or as Koc and organic carbon.
class WaterQualityEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditIwqTalso";

    explicit WaterQualityEditor(Workbench& bench);
    void OpenFileIwq();

private:
    /// Opens the boxes of the chosen method; locks and empties the others.
    void SwitchMethod();
    void Save() override;
    void SaveAndClose() override;
    /// A project whose file was missing has become "Untitled". Once that file is written, the
    /// project names it again, or a run wouldn't read what was just saved.
    void GiveProjectItsNamesBack();

    ProjectFileList namesAtOpening_;
    FillInputForms::FieldForm<WaterQualityParams> form_;
    QCheckBox* directInput_ = MakeCheckBox("chkDistCoef", "Direct Input?");
};

}  // namespace lorven
