/*
 * Plots a small hydrograph, prints it through the preview window and measures the ink on the
 * resulting page. The tests open the preview, switch its printer to PDF in the real dialog, then
 * print to a file that pdftoppm turns into an image. That order matters: both helpers click in a
 * preview that must already be open. Page checks compare ink bounds with expected rectangles; the
 * others look at messages, the clipboard and the size of text.
 */
#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTimer>
#include <cmath>

#include "charts/windows/plot_routines.h"
#include "platform/ui/clipboard.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

// At this resolution one pixel is a hundredth of an inch, so the expected rectangles compare with
// pixels directly.
constexpr int kDotsPerInch = 100;

/// The part of `area` that holds ink.
QRect InkIn(const QImage& page, const QRect& area) {
    // Starts null and stays null on a blank area. QRect::contains is false for a null rectangle,
    // so a blank page can't pass as filled.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Pale grey, such as the soft edge of a smoothed line, doesn't count as ink.
            if (qGray(page.pixel(x, y)) < 200) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

/// The size of the smallest text of the copied picture, when that is printed `inches` wide.
double SmallestTextPoints(double inches) {
    const QByteArray picture = ClipboardPicture();
    // Stays infinite when no text matches, which the check below reports.
    double pixels = INFINITY;
    for (const QRegularExpressionMatch& text :
         QRegularExpression(R"(<text [^>]*font-size="([\d.]+))").globalMatch(picture)) {
        pixels = std::min(pixels, text.captured(1).toDouble());
    }
    EXPECT_LT(pixels, INFINITY);
    // Text of 10 units in a picture 800 wide, printed 6.5 inches wide, gives 10 / 800 * 6.5 * 72 =
    // 5.85 points.
    return pixels / QSvgRenderer(picture).viewBoxF().width() * inches * 72;
}

class Printing : public WindowTest {
protected:
    Printing() {
        PlotRoutines::PlotIroHydrograph(bench.Desk(), {},
                                        [] {
                                            return Series{{0, 0}, {600, 1e-3}, {900, 0}};
                                        },
                                        {});
    }

    /// Goes through the printer dialog, so that no test ever reaches a real printer.
    void ChoosePdfPrinter(QPageLayout::Orientation orientation) {
        // The click below doesn't return while the modal dialog is open, so the timer plays the
        // user from within the dialog's own event loop.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [orientation] {
            // The timer may fire before the dialog is there; such ticks do nothing.
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                EXPECT_EQ(dialog->windowTitle(), "Change Printer");
                for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                    EXPECT_NE(button->text().remove('&'), "Print");
                }
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setPageOrientation(orientation);
                // The qualified call goes past QPrintDialog's own override of done().
                dialog->QDialog::done(QDialog::Accepted);
            }
        });
        user.start();
        Window("frmPrintPrev").Click("cmdSelectPrinter");
    }

    /// Presses Print, and gives the PDF page as an image.
    QImage PrintPage() {
        prompts.ChooseFile(folder.Path("chart.pdf"));
        Window("frmPrintPrev").Click("cmdPrint");
        // With -singlefile the image is called page.ppm, without a page number.
        EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(kDotsPerInch), "-singlefile",
                                                 folder.Path("chart.pdf"), folder.Path("page")}),
                  0);
        return QImage(folder.Path("page.ppm"));
    }
};

TEST_F(Printing, ThePageHasItsFrameAndTheChartInItsProportions) {
    const struct {
        QPageLayout::Orientation Orientation;
        QRect Frame;  // Hundredths of an inch.
        QRect Picture;
    } cases[] = {
        {QPageLayout::Portrait, {100, 100, 650, 900}, {110, 110, 650, 362}},
        {QPageLayout::Landscape, {100, 100, 900, 650}, {110, 110, 850, 473}},
    };
    for (const auto& c : cases) {
        Window("frmplthyd").Click("cmdPrintPlot");
        ChoosePdfPrinter(c.Orientation);
        // The choice outlasts the window.
        bench.Desk().Unload("frmPrintPrev");
        Window("frmplthyd").Click("cmdPrintPlot");
        const QImage page = PrintPage();
        EXPECT_FALSE(IsLoaded("frmPrintPrev"));

        // Ink may stray 2 pixels outside `place` and must come within `blankMargin` of its sides.
        // For the portrait frame, whose left is 100, the ink has to start between 98 and 101.
        const auto fills = [](const QRect& ink, const QRect& place, int blankMargin) {
            return (place + (QMargins() + 2)).contains(ink) &&
                   ink.contains(place - (QMargins() + blankMargin));
        };
        EXPECT_TRUE(fills(InkIn(page, page.rect()), c.Frame, 1));
        // Looking 3 pixels inside the frame keeps its line out of the measurement.
        EXPECT_TRUE(fills(InkIn(page, c.Frame - (QMargins() + 3)), c.Picture, 26));
    }
}

TEST_F(Printing, ALargeChartStaysLegibleAndClearOfTheFrame) {
    // The wide chart is limited by the width: 650 across gives 325 down. The tall one is limited
    // by the height: 640 down gives 320 across.
    const struct {
        QSize Chart;
        QPageLayout::Orientation Orientation;
        QRect Frame;
        QRect Picture;
    } cases[] = {
        {{1600, 800}, QPageLayout::Portrait, {100, 100, 650, 900}, {110, 110, 650, 325}},
        {{500, 1000}, QPageLayout::Landscape, {100, 100, 900, 650}, {110, 110, 320, 640}},
    };
    for (const auto& c : cases) {
        bench.Desk().Find<PlotWindow>("frmplthyd")->Chart().setFixedSize(c.Chart);
        Window("frmplthyd").Click("cmdPrintPlot");
        ChoosePdfPrinter(c.Orientation);
        const QImage page = PrintPage();
        EXPECT_TRUE((c.Frame + (QMargins() + 2)).contains(InkIn(page, page.rect())));
        const QRect chart = InkIn(page, c.Frame - (QMargins() + 2));
        // The searched area ends at exactly this column, so ink there would mean that the chart
        // runs into the frame.
        EXPECT_LT(chart.right(), c.Frame.right() - 2);
        EXPECT_NEAR(chart.bottom(), c.Picture.bottom(), 12);
        // The factor 1.0 avoids integer division, which would make 6 inches of 650 / 100.
        EXPECT_GE(SmallestTextPoints(1.0 * c.Picture.width() / kDotsPerInch), 8);
    }
}

TEST_F(Printing, TheWindowStaysWhenThereIsNothingToPrintOrNowhereToPutIt) {
    Window("frmplthyd").Click("cmdPrintPlot");
    ChoosePdfPrinter(QPageLayout::Portrait);
    const WindowDriver preview = Window("frmPrintPrev");
    EXPECT_EQ(preview.Text("Label1"), "Selected Printer is: PDF file");

    prompts.CancelFile();
    preview.Click("cmdPrint");
    prompts.ChooseFile(folder.Path("missing/chart.pdf"));
    prompts.ExpectMessage("Can't write the file");
    preview.Click("cmdPrint");
    // The preview prints what the clipboard holds, so replacing that takes the chart away.
    QApplication::clipboard()->setText("something else");
    prompts.ExpectMessage("no longer holds the chart");
    preview.Click("cmdPrint");
    EXPECT_TRUE(IsShown("frmPrintPrev"));
}

TEST_F(Printing, CopyingExplainsHowToPaste) {
    Window("frmplthyd").Click("cmdCopyPlot");
    // The plotted point {600, 1e-3} is copied as 10 and 1000.
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("\n10\t1000\n"));
    EXPECT_THAT(Window("frmInfo").Text("lblInfo"), HasText("Use Paste to copy the data"));
}

}  // namespace
}  // namespace lorven::test
