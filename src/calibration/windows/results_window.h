#pragma once

#include "calibration/inverse_folder.h"
#include "platform/ui/child_window.h"
#include "platform/ui/metafile_view.h"

namespace lorven {

/// Shows what the calibrator left behind: the fitted parameters, and one of its two pictures.
class CalibrationResultsWindow : public ChildWindow {
public:
    static constexpr const char* kName = "FrmInputInverse";

    /// `onUnload` is called when the window has been unloaded.
    CalibrationResultsWindow(Desktop& desktop, std::function<void()> onUnload);

    /// Shows the fitted parameters and the picture of the fit. Throws when either can't be read
    /// or is an earlier calibration's; nothing of an earlier one is left in the window then.
    void Open(const InverseFolder& folder, const QString& fittedParamName, QSize size);

protected:
    void OnUnload() override;

private:
    void ShowPicture(const QString& path);

    std::function<void()> onUnload_;
    InverseFolder folder_{QString()};
    FileStamps textFile_;
    QLineEdit* path_ = MakeTextBox("txtCFGFile");
    QPlainTextEdit* text_ = MakeReportBox("txtout");
    MetafileView* picture_ = Named("Image1", new MetafileView);
};

}  // namespace lorven
