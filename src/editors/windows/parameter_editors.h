#pragma once

#include "editors/windows/input_editor.h"

// The editors of the three small parameter files. Opening one reads the project's file and fills
// the form; a file that is "Untitled" or can't be read shows what the project model holds.
namespace lorven {

class SoilEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditiso";

    explicit SoilEditor(Workbench& bench);
    void OpenFileIso();

private:
    QLayout* MakeConductivityRow();
    void Save() override;
    void Close() override { Unload(); }

    FillInputForms::FieldForm<SoilParams> form_;
    QLineEdit* cmPerHour_ = MakeNumberBox("txtKsCMpH");
};

class VegetationEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditigr";

    explicit VegetationEditor(Workbench& bench);
    void OpenFileIgr();

private:
    void Save() override;

    FillInputForms::FieldForm<VegetationParams> form_;
};

class SedimentEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditisd";

    explicit SedimentEditor(Workbench& bench);
    void OpenFileIsd();

private:
    void Save() override;
    /// Refuses a coarse fraction and a median diameter that contradict each other.
    void SaveAndClose() override;

    FillInputForms::FieldForm<SedimentParams> form_;
};

}  // namespace lorven
