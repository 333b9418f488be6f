/*
 * Paints pages in inches, either on the printer chosen in the dialog or into a PDF file. Both ways
 * share PaintInInches, and the PDF borrows its paper size and orientation from the printer. The
 * printer is reached through Device(), so even a plain question about the paper creates it.
 */
#include "platform/ui/printer.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/os/error.h"
#include "platform/os/files.h"

namespace lorven {
namespace {

bool PaintInInches(QPagedPaintDevice& device, const Printer::Page& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // At 600 dots per inch, a position of 2.5 becomes dot 1500.
    painter.scale(device.logicalDpiX(), device.logicalDpiY());
    page(painter);
    return painter.end();
}

}  // namespace

// Defined here and not in the header, where QPrinter is incomplete and the unique_ptr couldn't
// delete it.
Printer::Printer() = default;
Printer::~Printer() = default;

QString Printer::DeviceName() {
    return PrintsToFile() ? "PDF file" : Device().printerName();
}

QPageLayout::Orientation Printer::Orientation() {
    return Device().pageLayout().orientation();
}

QSizeF Printer::PageSize() {
    return Device().pageLayout().fullRect(QPageLayout::Inch).size();
}

bool Printer::Choose(QWidget* parent) {
    // The dialog works on the printer itself, so the layout is kept to be put back after a cancel.
    const QPageLayout layout = Device().pageLayout();
    QPrintDialog dialog(&Device(), parent);
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    // Qt's dialog calls itself and its button "Print", but here it only chooses.
    dialog.setWindowTitle("Change Printer");
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)) {
        buttons->button(QDialogButtonBox::Ok)->setText("OK");
    }
    if (dialog.exec() == QDialog::Accepted) {
        return true;
    }
    Device().setPageLayout(layout);
    return false;
}

bool Printer::PrintsToFile() {
    return Device().outputFormat() == QPrinter::PdfFormat;
}

QString Printer::ChosenFile() {
    return Device().outputFileName();
}

void Printer::Print(const Page& page) {
    // The painter can finish without complaint while the printer reports an error, so both are
    // asked.
    if (!PaintInInches(Device(), page) || Device().printerState() == QPrinter::Error) {
        throw Error("Can't print on " + DeviceName() + '.');
    }
}

void Printer::PrintToFile(const Page& page, const QString& path) {
    // The page is built in memory, so a failure in painting leaves an existing file at `path`
    // untouched.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    // Empty margins put the origin at the paper's corner. On the printer, it lies at the corner of
    // the printable area.
    writer.setPageLayout(QPageLayout(Device().pageLayout().pageSize(), Orientation(), {}));
    if (!PaintInInches(writer, page)) {
        throw Error("Can't make the PDF page.", path);
    }
    WriteFile(path, document.data());
}

QPrinter& Printer::Device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *device_;
}

}  // namespace lorven
