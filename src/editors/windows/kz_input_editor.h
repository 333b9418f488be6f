#pragma once

#include "editors/windows/field_form.h"
#include "workbench/windows/workbench.h"

namespace lorven {

namespace fileio {

/// Reads a source-area input file; throws when it can't be opened. Returns the warning of a file
/// that couldn't be read whole.
[[nodiscard]] std::optional<QString> OpenFileKZ(const QString& path, SourceAreaParams& source);

}  // namespace fileio

/// Edits the storm, the field and its erosion. Every change by the user sets KzInputDirty. The
/// window is put away when another project is opened.
class KzInputEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditKZ";

    explicit KzInputEditor(Workbench& bench);

    /// Shows the input file of that name, or after a message does what ShowUnread does.
    void OpenKzInputAndShow(const QString& name);
    /// Shows what the project model holds under the name of a file that couldn't be read.
    void ShowUnread(const QString& name);
    /// Names the input of a new project. The numbers stay those of the previous one.
    void StartNewInput(const QString& name);

    /// Whether the editor shows the input that the project names now, and not one that the project
    /// has since given up for another.
    bool ShowsProjectFile() const;

    /// Writes the form and makes its file the project's. False when the user is asked and declines;
    /// throws when it fails.
    bool SaveKzInput();

private:
    QWidget* MakeRainfallFrame();
    QWidget* MakeAreaFrame();
    QWidget* MakeErosionFrame();
    QWidget* MakeMethodFrame();
    void WatchForChanges();
    void CheckErodibility();

    void ShowInput(const QString& name);
    /// Names the file that the form stands for in the caption, once it has been read or written.
    void NameInCaption(const QString& name);
    /// Fills the file box with the name of the file that the form stands for.
    void SetFileName(const QString& name);
    /// Puts the editor away once its file has been written by someone else.
    void FollowOwnFile(FileStamps file);
    void FillKzInpForm(const SourceAreaParams& source);
    void ReadKzInpForm(SourceAreaParams& source) const;
    /// Whether the file that the box names may be written; without a name it asks for one.
    bool SettleFileName();

    Workbench& bench_;
    OwnFiles own_;
    FillInputForms::FieldForm<SourceAreaParams> form_;
    QLineEdit* fileName_;
    /// The name of the file that the form stands for, which the user may type over in the box.
    QString shownName_;
    QComboBox* stormType_ = Named("CmbStrmTyp", new QComboBox);
    QComboBox* soilType_ = Named("cmbSoilType", new QComboBox);
    QRadioButton* williams_ = MakeOption("OptWilliams", "Williams (Recommended)");
    QRadioButton* gleams_ = MakeOption("OptGleams", "CREAMS/GLEAMS");
    QRadioButton* foster_ = MakeOption("OptFoster", "Foster");
};

}  // namespace lorven
