#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace lorven {

/// This program's printer; choosing another one doesn't change the system's default. When no
/// printer is installed, pages go to a PDF file.
class Printer {
public:
    /// Draws a page with a painter whose unit is the inch.
    using Page = std::function<void(QPainter&)>;

    Printer();
    ~Printer();

    QString DeviceName();
    QPageLayout::Orientation Orientation();
    /// The width and the height of the paper as it is turned, in inches.
    QSizeF PageSize();

    /// Shows the printer dialog. Returns false, with nothing changed, when it is cancelled.
    bool Choose(QWidget* parent);

    /// True when pages go to PrintToFile rather than to Print.
    bool PrintsToFile();
    /// The file that was named in the printer dialog, if any.
    QString ChosenFile();

    /// Prints one page, measured from the corner of the printable area. Throws when that fails.
    void Print(const Page& page);
    /// Writes one page as a PDF file, measured from the paper's corner. Throws when that fails.
    void PrintToFile(const Page& page, const QString& path);

private:
    /// Made on first use, because looking for printers can take seconds.
    QPrinter& Device();

    std::unique_ptr<QPrinter> device_;
};

}  // namespace lorven
