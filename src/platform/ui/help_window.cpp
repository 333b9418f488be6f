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

void RuleTables(QTextDocument& page) {
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderBrush(Qt::lightGray);
            format.setCellPadding(kCellPaddingPixels);
            format.setTopMargin(kCellPaddingPixels);
            format.setBottomMargin(kCellPaddingPixels);
            table->setFormat(format);
        }
    }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName("help");
    setWindowFlag(Qt::Window);
    setWindowTitle(QString("%1 Help").arg(kApplicationTitle));
    setOpenLinks(false);
    resize(kWindowSize);
}

void HelpWindow::ShowTopic(const QString& helpFile, int context) {
    setMarkdown(ReadTopic(helpFile, context));
    document()->setDocumentMargin(kPageMarginPixels);
    RuleTables(*document());
    showNormal();
    raise();
    activateWindow();
}

}  // namespace lorven
