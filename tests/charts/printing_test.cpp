#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include "charts/windows/plot_routines.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

constexpr int kDotsPerInch = 100;

/// The part of `area` that holds ink.
QRect InkIn(const QImage& page, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

class Printing : public WindowTest {
protected:
    Printing() {
        PlotRoutines::PlotIroHydrograph(bench.Desk(), {}, {{0, 0}, {600, 1e-3}, {900, 0}});
    }

    /// Goes through the printer dialog, so that no test ever reaches a real printer.
    void ChoosePdfPrinter(QPageLayout::Orientation orientation) {
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [orientation] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setPageOrientation(orientation);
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

        const auto fills = [](const QRect& ink, const QRect& place, int blankMargin) {
            return (place + (QMargins() + 2)).contains(ink) &&
                   ink.contains(place - (QMargins() + blankMargin));
        };
        EXPECT_TRUE(fills(InkIn(page, page.rect()), c.Frame, 1));
        EXPECT_TRUE(fills(InkIn(page, c.Frame - (QMargins() + 3)), c.Picture, 22));
    }
}

TEST_F(Printing, ATallChartStaysInsideTheFrame) {
    bench.Desk().Find<PlotWindow>("frmplthyd")->Chart().setFixedSize(400, 800);
    Window("frmplthyd").Click("cmdPrintPlot");
    ChoosePdfPrinter(QPageLayout::Landscape);
    const QImage page = PrintPage();
    EXPECT_NEAR(InkIn(page, page.rect()).bottom(), 750, 2);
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
    QApplication::clipboard()->setText("something else");
    prompts.ExpectMessage("no longer holds the chart");
    preview.Click("cmdPrint");
    EXPECT_TRUE(IsShown("frmPrintPrev"));
}

TEST_F(Printing, CopyingExplainsHowToPaste) {
    Window("frmplthyd").Click("cmdCopyPlot");
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("\n10\t1000\n"));
    EXPECT_THAT(Window("frmInfo").Text("lblInfo"), HasText("Use Paste to copy the data"));
}

}  // namespace
}  // namespace lorven::test
