#include "platform/ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace lorven {
namespace {

constexpr QSize kPadding(14, 10);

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
    const auto widthOf = [this](const QString& lines) {
        return fontMetrics().size(0, lines).width();
    };
    QString narrowest = text();
    for (qsizetype i = 0; i < text().size(); ++i) {
        const QString broken = text().replace(i, 1, '\n');
        if (text().at(i) == ' ' && widthOf(broken) < widthOf(narrowest)) {
            narrowest = broken;
        }
    }
    return narrowest;
}

}  // namespace lorven
