#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// Edits a measured series as text. The series is no input of the project, which is left alone.
class MeasuredDataEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditMEASHYD";

    /// What differs between a hydrograph and a sedigraph.
    struct Texts {
        const char* Columns;
        const char* Filter;
    };

    explicit MeasuredDataEditor(Workbench& bench);

    /// Shows the file that `name` stands for in the working directory. After a message about a
    /// file that can't be read, the editor opens empty, for a new series. While it is open with
    /// rows typed, it only comes to the front, and throws unless they are typed for that file.
    void Open(const QString& name, const Texts& texts);

    /// Whether the editor is open with rows typed for the file that `name` stands for.
    bool HoldsTypedRowsOf(const QString& name) const;
    /// Before a calibration that reads the file `name` stands for: while the editor is open on it
    /// with rows typed, saves them as its Save would; one open on another file with nothing typed
    /// is put away. False when the user keeps a file that is in the way.
    [[nodiscard]] bool SaveTypedRowsOf(const QString& name);

private:
    void OpenFileMeas(const QString& name, const QString& filter);
    void Read(const QString& path, const QString& shownName);
    /// Puts the editor away once its file has been written by someone else.
    void FollowOwnFile(FileStamps file);
    /// Names the empty table, unless a file of that name holds data.
    void ProposeName(const QString& name);
    QString PathOf(const QString& name) const;
    /// False when the user keeps a file that is in the way.
    bool SaveFileMeas();

    Workbench& bench_;
    OwnFiles own_;
    QLineEdit* fileName_ = MakeTextBox("txtMeasHydFile");
    QLabel* columns_ = MakeLabel({}, "Label3", {.Bold = true});
    QPlainTextEdit* table_ = MakeTableBox("txtMeasHyd");
};

}  // namespace lorven
