#pragma once

#include "editors/windows/field_form.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The dialog that asks for the input file of the source-area project.
FileRequest KzInputRequest(const Workbench& bench);

namespace fileio {

/// Reads a source-area input file; throws when it can't be opened.
void OpenFileKZ(const QString& path, SourceAreaParams& source);

/// Shows the input file of that name in its editor. After a message about a file that can't be
/// opened, the editor shows what the project model holds.
void OpenKzInputAndShow(Workbench& bench, const QString& name);

/// Saves what the input editor shows; while that is hidden, the project's input is read and
/// written back. False when the user is asked for a name and gives none; throws when it fails.
bool SaveKzInput(Workbench& bench);

}  // namespace fileio

/// Edits the storm, the field and its erosion. Every change by the user sets KzInputDirty.
class KzInputEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditKZ";

    explicit KzInputEditor(Workbench& bench);

    QString FileName() const { return fileName_->text(); }
    void SetFileName(const QString& name) { fileName_->setText(name); }
    /// Names the input of a new project. The numbers stay those of the previous one.
    void StartNewInput(const QString& name);

    void FillKzInpForm(const SourceAreaParams& source);
    void ReadKzInpForm(SourceAreaParams& source) const;

private:
    QWidget* MakeRainfallFrame();
    QWidget* MakeAreaFrame();
    QWidget* MakeErosionFrame();
    QWidget* MakeMethodFrame();
    void WatchForChanges(Workbench& bench);
    void CheckErodibility();

    FillInputForms::FieldForm<SourceAreaParams> form_;
    QLineEdit* fileName_;
    QComboBox* stormType_ = Named("CmbStrmTyp", new QComboBox);
    QComboBox* soilType_ = Named("cmbSoilType", new QComboBox);
    QRadioButton* williams_ = MakeOption("OptWilliams", "Williams (Recommended)");
    QRadioButton* gleams_ = MakeOption("OptGleams", "CREAMS/GLEAMS");
    QRadioButton* foster_ = MakeOption("OptFoster", "Foster");
};

}  // namespace lorven
