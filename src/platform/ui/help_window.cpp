/*
 * Cuts one topic out of a Markdown help file and shows it in a window of its own, with its tables
 * restyled to have a thin line under each row.
 */
#include "platform/ui/help_window.h"

#include <QTextTable>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/ui/prompts.h"

namespace lorven {
namespace {

constexpr QSize kWindowSize(680, 560);
constexpr int kPageMarginPixels = 14;
constexpr int kCellPaddingPixels = 4;

// Splits the file at the topic's mark, drops what precedes the first one and cuts each remaining
// part at the next mark of any topic. With topics 1, 2, 1 holding A, B, C, asking for 1 gives A
// and C. The mark includes its closing characters, so topic 1 doesn't match topic 12.
QString ReadTopic(const QString& helpFile, int context) {
    const QString topics = QString::fromUtf8(ReadFile(helpFile));
    const QString mark = QString("<!-- topic %1 -->").arg(context);
    if (!topics.contains(mark)) {
        throw Error(QString("The help file has no topic %1.").arg(context), helpFile);
    }
    QString topic;
    for (const QString& part : topics.split(mark).sliced(1)) {
        topic += part.section("<!-- topic ", 0, 0);
    }
    return topic;
}

void RuleRows(QTextTable& table) {
    // Formats are copies: changes to one show only once it is set again, here and for each cell.
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setTopMargin(kCellPaddingPixels);
    format.setBottomMargin(kCellPaddingPixels);
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setPadding(kCellPaddingPixels);
            cellFormat.setBottomBorder(1);
            cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cellFormat.setBottomBorderBrush(Qt::lightGray);
            cell.setFormat(cellFormat);
        }
    }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName("help");
    // Without this flag, a widget with a parent would be drawn inside that parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(QString("%1 Help").arg(kApplicationTitle));
    setOpenLinks(false);
    resize(kWindowSize);
}

void HelpWindow::ShowTopic(const QString& helpFile, int context) {
    // The topic is read before anything changes, so a failure leaves the previous page standing.
    // The tables exist only after this call, hence their styling below.
    setMarkdown(ReadTopic(helpFile, context));
    document()->setDocumentMargin(kPageMarginPixels);
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            RuleRows(*table);
        }
    }
    // The window may be open already, minimized or behind others.
    showNormal();
    raise();
    activateWindow();
}

}  // namespace lorven
