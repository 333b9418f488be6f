#pragma once

#include "editors/windows/input_editor.h"

namespace lorven {
namespace fileio {

/// For whoever reads an overland-flow file past its editors. They keep their segments in the
/// project model, and would save the new ones with their own file.
void PutAwayIkwEditors(Workbench& bench);

/// Reads the project's overland-flow file into the project model, past its editors. A project that
/// has none yet gets the default segments.
InputRead LoadIkwSilently(Workbench& bench);

/// Reads the file and writes it back, so that its last segment and its water-quality flag agree
/// with the project; while the editor is open, what it shows is written instead. False, after a
/// message, when the file can't be read, or when the user keeps a file that is in the way; throws
/// when it can't be written.
bool RewriteIkwFile(Workbench& bench);
/// Whether the water-quality flag of the project's overland-flow file says what the project's
/// tick says: a model takes it from that file. False when the file can't be read.
bool IkwHoldsTick(const Workbench& bench);

}  // namespace fileio

/// Edits the dimensions of the strip and the settings of the numerical solution.
class OverlandFlowEditor : public InputEditor {
public:
    static constexpr const char* kName = "frmEditikw";

    explicit OverlandFlowEditor(Workbench& bench);

    /// Fills the hidden segment editor too.
    void ReadIntoForm() override;

private:
    QWidget* MakeDimensionsFrame();
    QWidget* MakeSolutionFrame();

    void FillSegPropText();
    void WarnOfChangedLength();
    QString ShownValues() const override;
    void Write(const QString& path) override;
    void SaveAndClose() override;
    void Close() override;
    /// The segment table is a part of the editor: closed with it, it isn't left on the screen with
    /// values that no save or run takes.
    void OnClose() override;

    FillInputForms::FieldForm<OverlandFlowParams> form_;
    QLineEdit* title_ = MakeTextBox("txtTitle");
};

/// Edits the strip's segments as a table. It opens with those of the project model.
class SegmentEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditSegProp";

    explicit SegmentEditor(Workbench& bench);
    void Fill();
    /// Takes the table into the project model; throws, naming the line, when it can't be read.
    void Store();

    Workbench& bench_;
    QPlainTextEdit* table_ = MakeTableBox("txtSegProp");
};

}  // namespace lorven
