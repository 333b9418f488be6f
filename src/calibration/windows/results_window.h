#pragma once

#include "calibration/inverse_folder.h"
#include "platform/ui/child_window.h"
#include "platform/ui/metafile_view.h"

namespace lorven {

/// Shows what the calibrator left behind: the fitted parameters, and one of its two pictures.
class CalibrationResultsWindow : public ChildWindow {
public:
    static constexpr const char* kName = "FrmInputInverse";

    /// `onUnload` is called when the user has closed the window.
    CalibrationResultsWindow(Desktop& desktop, std::function<void()> onUnload);

    /// Shows the fitted parameters and the picture of the fit. Throws when either can't be read;
    /// nothing of an earlier calibration is left in the window then.
    void Open(const InverseFolder& folder, const QString& fittedParamName, QSize size);

protected:
    void OnUnload() override { onUnload_(); }

private:
    std::function<void()> onUnload_;
    QString fitPicture_;
    QString oneToOnePicture_;
    QLineEdit* path_ = MakeTextBox("txtCFGFile");
    QPlainTextEdit* text_ = MakeReportBox("txtout");
    MetafileView* picture_ = Named("Image1", new MetafileView);
};

}  // namespace lorven
