/*
 * Lets buttons and check boxes shrink to the width of a two-line caption. The size hints, which
 * are the minimum too, measure the caption as TwoLines breaks it. Painting compares the width that
 * was granted with that of one line, and puts the broken caption into the style option only, so
 * text() stays unbroken.
 */
#include "platform/ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace lorven {
namespace {

constexpr QSize kPadding(14, 10);

/// The caption broken at the blank that leaves its longer line shortest.
QString TwoLines(const QString& caption, const QFontMetrics& metrics) {
    // Without Qt::TextSingleLine a line feed counts, so this is the width of the longer line.
    const auto widthOf = [&metrics](const QString& lines) {
        return metrics.size(0, lines).width();
    };
    QString narrowest = caption;
    // With letters of equal width, "Save all files" measures 14, its first break 9 and its second
    // 8, so "files" goes below. On a tie the earlier break stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QString broken = QString(caption).replace(i, 1, '\n');
        if (caption.at(i) == ' ' && widthOf(broken) < widthOf(narrowest)) {
            narrowest = broken;
        }
    }
    return narrowest;
}

}  // namespace

QSize WrappingButton::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, TwoLineCaption()) + kPadding;
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (fontMetrics().horizontalAdvance(text()) + kPadding.width() > width()) {
        option.text = TwoLineCaption();
    }
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

QString WrappingButton::TwoLineCaption() const {
    return TwoLines(text(), fontMetrics());
}

QSize WrappingCheckBox::sizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, TwoLines(text(), fontMetrics()));
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, caption, this);
}

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The base class measures the unbroken caption; this class's own hint is already the two-line
    // one.
    if (width() < QCheckBox::sizeHint().width()) {
        option.text = TwoLines(text(), fontMetrics());
    }
    QStylePainter(this).drawControl(QStyle::CE_CheckBox, option);
}

}  // namespace lorven
