/*
 * Pairs each of three project files with a form typed by its own parameter struct. The classes
 * supply the reading into the form and the writing from it, and leave the rest of the window's
 * work to InputEditor.
 */
#pragma once

#include "editors/windows/input_editor.h"

// The editors of the three small parameter files.
namespace lorven {

class SoilEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditiso";

    explicit SoilEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    QLayout* MakeConductivityRow();
    void Write(const QString& path) override;
    // Unloads the window, where the overland-flow editor's Close only hides it.
    void Close() override { Unload(); }

    FillInputForms::FieldForm<SoilParams> form_;
    // Repeats the conductivity in cm/h. It isn't bound to form_, so code that changes the m/s box
    // must refresh this one too.
    QLineEdit* cmPerHour_ = MakeNumberBox("txtKsCMpH");
};

class VegetationEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditigr";

    explicit VegetationEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    void Write(const QString& path) override;

    FillInputForms::FieldForm<VegetationParams> form_;
};

class SedimentEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditisd";

    explicit SedimentEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    void Write(const QString& path) override;
    /// Refuses a coarse fraction and a median diameter that contradict each other.
    void SaveAndClose() override;

    FillInputForms::FieldForm<SedimentParams> form_;
};

}  // namespace lorven
