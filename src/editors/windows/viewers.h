#pragma once

#include "workbench/windows/workbench.h"

// The windows that show a text file whole. They pass over a file above 65000 bytes, and keep what
// they showed when a file can't be read. When the file that they show is written again, they show
// the new text, or are put away when it can't be shown.
namespace lorven {

/// A viewer with one button for each kind of output of a model.
class ModelOutputViewer : public ChildWindow {
public:
    void ClearText();

protected:
    struct OutputKind {
        const char* ButtonName;
        const char* Caption;
        const char* Filter;
    };

    ModelOutputViewer(Workbench& bench, QSize size, QLabel* heading,
                      std::initializer_list<OutputKind> kinds);

private:
    void PickAndShow(const QString& filter);
    void ShowFile(const QString& path);

    Workbench& bench_;
    QLineEdit* fileName_ = MakeTextBox("txtFile", "No File Selected");
    QPlainTextEdit* text_ = MakeReportBox("txtOut");
};

class StripOutputViewer : public ModelOutputViewer {
public:
    static constexpr const char* kName = "frmOutText";

    explicit StripOutputViewer(Workbench& bench);
};

class KzOutputViewer : public ModelOutputViewer {
public:
    static constexpr const char* kName = "frmOutput";

    explicit KzOutputViewer(Workbench& bench);
};

/// Shows the reports and results of the analyses.
class GeneralViewer : public ChildWindow {
public:
    static constexpr const char* kName = "frmGenViewer";

    explicit GeneralViewer(Workbench& bench);

    /// Shows the lines as those of the file at `path`, until one of the `shown` files changes.
    void SetReport(const QString& path, const QStringList& lines, FileStamps shown = {});
    /// Shows the text of the file, and again whenever the file is written.
    void ShowFile(const QString& path);
    void LockText() { text_->setReadOnly(true); }
    /// Shows the button that sends the main window's GraphicalResultsRequested while `holdsGraphs`
    /// finds them in the file that the viewer shows: now, and each time that it draws the file
    /// anew, until it is given another file. The charts are drawn from the file that it shows.
    void OfferGraphs(std::function<bool(const QString&)> holdsGraphs);
    /// The file that the viewer was given last, whose text it shows unless that is too long.
    const QString& ShownPath() const { return shownPath_; }

private:
    /// The viewer is given a file whose charts it doesn't offer yet.
    void TakePath(const QString& path);
    void DecideOnGraphs();

    QString shownPath_;
    std::function<bool(const QString&)> holdsGraphs_;
    QLineEdit* path_ = MakeTextBox("txtFile");
    QPlainTextEdit* text_ = MakeReportBox("txtOtpt");
    QPushButton* graphs_;
};

namespace Misc1 {

/// Shows the file in the general viewer, and notes it as LastViewedOutputFile. With an empty path
/// it asks for a file with that extension.
void ViewGeneralOutputFile(Workbench& bench, const QString& defaultPath, const QString& extension);

}  // namespace Misc1
}  // namespace lorven
