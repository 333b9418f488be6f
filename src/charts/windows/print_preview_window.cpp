/*
 * Shows the clipboard's SVG picture on a scaled sheet and prints it. ShowCopiedChart displays the
 * picture alone and records its proportions, which later pages need. Preview and Print both take
 * their page from CurrentPage, so the sheet on the screen and the paper are drawn by the same
 * code. A page is a function that holds its own copy of the picture and can be drawn again at any
 * time.
 */
#include "charts/windows/print_preview_window.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/os/error.h"
#include "platform/ui/clipboard.h"

namespace lorven {
namespace {

constexpr QSize kWindowSize = TwipsSize(6792, 7164);

/// In inches.
struct PageGeometry {
    QRectF Frame;
    // An upper limit: a tall picture is made narrower to fit the height.
    double PictureWidth;
};
constexpr PageGeometry kPortrait{{QPointF(1, 1), QPointF(7.5, 10)}, 6.5};
constexpr PageGeometry kLandscape{{QPointF(1, 1), QPointF(10, 7.5)}, 8.5};
// A tenth of an inch inside the frame's corner at (1, 1), in both orientations.
constexpr QPointF kPictureCorner(1.1, 1.1);
constexpr double kFrameLineWidth = 0.01;

void DrawPrintPage(QPainter& target, const PageGeometry& page, const QByteArray& picture,
                   double aspectRatio) {
    // The chart of a tall, maximised window would run off the paper at its full width.
    const QSizeF room(page.PictureWidth, page.Frame.bottom() - kPictureCorner.y());
    // In portrait the room is 6.5 by 8.9 inches. An aspect ratio of 0.6 gives 6.5 by 3.9, limited
    // by the width; a ratio of 2 gives 4.45 by 8.9, limited by the height.
    const QSizeF size = QSizeF(1, aspectRatio).scaled(room, Qt::KeepAspectRatio);
    QSvgRenderer(picture).render(&target, {kPictureCorner, size});
    // The frame comes last, because in portrait the picture's blank margin lies across it.
    target.setPen(QPen(Qt::black, kFrameLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // With a brush, the rectangle would be filled and cover the picture.
    target.setBrush(Qt::NoBrush);
    target.drawRect(page.Frame);
}

}  // namespace

/// Shows a white sheet, as large as fits, in its top left corner.
class PreviewBox : public QWidget {
public:
    /// `draw` measures in the unit of `size`.
    void ShowSheet(QSizeF size, Printer::Page draw) {
        sheetSize_ = size;
        draw_ = std::move(draw);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (!draw_) {
            return;
        }
        // A sheet of 8.5 by 11 in a box of 425 by 660 pixels gets the smaller of 50 and 60, and so
        // covers 425 by 550 pixels.
        const double scale = ScalePreviewToPage();
        const QRect sheet(QPoint(), (sheetSize_ * scale).toSize());
        QPainter painter(this);
        painter.fillRect(sheet, Qt::white);
        // The page is drawn in sheet units but the border in pixels, so the scale must be undone
        // in between.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        draw_(painter);
        painter.restore();
        painter.setPen(Qt::darkGray);
        // A one-pixel outline reaches one pixel beyond its rectangle at the right and bottom; the
        // adjustment keeps it on the sheet.
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    }

private:
    double ScalePreviewToPage() const {
        return std::min(width() / sheetSize_.width(), height() / sheetSize_.height());
    }

    QSizeF sheetSize_;
    Printer::Page draw_;
};

PrintPreviewWindow::PrintPreviewWindow(Desktop& desktop)
    : ChildWindow(desktop, "Print Preview", kWindowSize),
      printer_(desktop.CurrentPrinter()),
      box_(Named("picPrintPrev", new PreviewBox)),
      printerName_(MakeWrappedLabel({}, "Label1")) {
    box_->setMinimumSize(TwipsSize(6135, 4455));
    QVBoxLayout* contents = Column(
        {box_,
         MakeWrappedLabel("To see a preview - Use the Print Preview Button. To change printers or "
                          "printer properties, press the Change Printer Button.",
                          "Label2"),
         printerName_,
         Row({MakeButton("cmdSelectPrinter", "Change Printer", [this] { SelectPrinter(); }),
              MakeButton("cmdPrintPreview", "Print Preview", [this] { Preview(); }),
              MakeButton("cmdPrint", "Print", [this] { Print(); })})});
    contents->setStretchFactor(box_, 1);
    SetContents(contents);
    ShowPrinterName();
}

void PrintPreviewWindow::ShowCopiedChart(QSize chartSize, DrawnFrom madeFrom) {
    FollowFiles(std::move(madeFrom));
    // The factor 1.0 prevents integer division, which would turn 400 / 600 into 0. The width must
    // not be 0.
    printAspectRatio_ = 1.0 * chartSize.height() / chartSize.width();
    // The picture is captured, so repainting doesn't depend on what the clipboard holds later.
    box_->ShowSheet(chartSize, [picture = ClipboardPicture(), chartSize](QPainter& painter) {
        QSvgRenderer(picture).render(&painter, QRect({}, chartSize));
    });
    SetSize(kWindowSize);
    Show();
}

Printer::Page PrintPreviewWindow::CurrentPage() {
    const QByteArray picture = ClipboardPicture();
    if (picture.isEmpty() || !QSvgRenderer(picture).isValid()) {
        throw Error(
            "The clipboard no longer holds the chart. Press \"Print Plot\" in its window again.");
    }
    const bool portrait = printer_.Orientation() == QPageLayout::Portrait;
    return [picture, portrait, ratio = printAspectRatio_](QPainter& target) {
        DrawPrintPage(target, portrait ? kPortrait : kLandscape, picture, ratio);
    };
}

void PrintPreviewWindow::ShowPrinterName() {
    printerName_->setText("Selected Printer is: " + printer_.DeviceName());
}

void PrintPreviewWindow::SelectPrinter() {
    if (printer_.Choose(this)) {
        ShowPrinterName();
        // Another printer may have another page size or orientation, so the sheet is composed
        // anew.
        Preview();
    }
}

void PrintPreviewWindow::Preview() {
    box_->ShowSheet(printer_.PageSize(), CurrentPage());
}

void PrintPreviewWindow::Print() {
    // Composed before the user is asked for a file, so a lost picture is reported first and a
    // later change of the clipboard has no effect.
    const Printer::Page page = CurrentPage();
    if (printer_.PrintsToFile()) {
        const QString chosen = printer_.ChosenFile();
        const std::optional<QString> path =
            Prompt().SaveFile({.FileName = chosen.isEmpty() ? "chart.pdf" : chosen,
                               .Filter = "(PDF Files) *.pdf | *.pdf",
                               .Title = "Print to File"});
        // Without a path nothing is printed and the window stays open for another try.
        if (!path || path->isEmpty()) {
            return;
        }
        printer_.PrintToFile(page, *path);
    } else {
        printer_.Print(page);
    }
    Unload();
}

}  // namespace lorven
