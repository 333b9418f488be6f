#pragma once

#include <QCheckBox>
#include <QPushButton>

namespace lorven {

/// A button that breaks its caption into two lines where one would make its row too wide.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString TwoLineCaption() const;
};

/// A check box that breaks its caption into two lines where one would make its row too wide.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lorven
