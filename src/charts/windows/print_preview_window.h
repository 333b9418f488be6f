#pragma once

#include "platform/ui/child_window.h"

namespace lorven {

class PreviewBox;

/// Previews and prints the picture that is on the clipboard at that moment, on one framed page.
class PrintPreviewWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmPrintPrev";

    explicit PrintPreviewWindow(Desktop& desktop);

    /// Shows the window with the bare picture of the chart that was just copied. Pages keep the
    /// proportions of `chartSize`. The window goes once one of the files that the chart was drawn
    /// from changes, as the chart does: what it would print is no longer what they hold.
    void ShowCopiedChart(QSize chartSize, DrawnFrom madeFrom);

private:
    /// Throws when the clipboard holds no picture.
    Printer::Page CurrentPage();
    void ShowPrinterName();
    void SelectPrinter();
    void Preview();
    void Print();

    Printer& printer_;
    PreviewBox* box_;
    QLabel* printerName_;
    double printAspectRatio_ = 1;
};

}  // namespace lorven
