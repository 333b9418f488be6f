/*
 * Lays out a frameless greeting with a logo on the left and right-aligned lines of text beside it.
 * Any key or mouse press unloads it, and closing it after a time is left to the code that shows
 * it.
 */
#include "shell/windows/splash_window.h"

#include <QFontDatabase>

#include "platform/ui/picture.h"
#include "workbench/version.h"

namespace lorven {
namespace {

constexpr int kPaddingPixels = 20;

QLabel* MakeLine(const QString& text, const QString& name) {
    QLabel* label = MakeLabel(text, name);
    label->setAlignment(Qt::AlignRight);
    return label;
}

QLabel* MakeLine(const QString& text, const QString& name, int boldPointSize) {
    QLabel* label = MakeLine(text, name);
    // The search for a substitute would slow the start, and the usual font does as well.
    const QString family = QFontDatabase::hasFamily("Arial") ? "Arial" : label->font().family();
    // A new font is built rather than the label's own changed, so only the family can carry over
    // from the label.
    label->setFont(QFont(family, boldPointSize, QFont::Bold));
    return label;
}

}  // namespace

SplashWindow::SplashWindow(Workbench& bench)
    : ChildWindow(bench.Desk(), kApplicationTitle, TwipsSize(7245, 3975)) {
    // Changing the flags hides a widget in Qt, so this is done here, before the window is first
    // shown.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    move(TwipsPoint(1500, 1500));

    // The stretch takes the spare height, which keeps the two headings at the top and the other
    // lines at the bottom.
    QLayout* texts = Column({
        MakeLine("Vegetative filter strip design", "lblCompanyProduct", 12),
        MakeLine(kApplicationTitle, "lblProductName", 36),
        Stretch{},
        MakeLine("Win32", "lblPlatform", 12),
        MakeLine(VersionText(), "lblVersion", 12),
        MakeLine("The lorven-w project", "lblCompany"),
        MakeLine("2026", "lblYears"),
        MakeLine({}, "lblWarning"),
    });
    auto* frame = Named("Frame1", new QFrame);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    frame->setLayout(Row({MakePicture("imgLogo", ":/pictures/logo.svg"), Stretch{}, texts}));
    // Adding a number to empty margins sets all four sides, here to 20 pixels.
    frame->layout()->setContentsMargins(QMargins() + kPaddingPixels);
    QLayout* contents = Row({frame});
    SetContents(contents);
    // Without this, the layout's default margins would leave a strip of the window around the
    // frame.
    contents->setContentsMargins({});
}

// The key isn't looked at, so even Shift alone closes the splash.
void SplashWindow::keyPressEvent(QKeyEvent* /*event*/) {
    Unload();
}

void SplashWindow::mousePressEvent(QMouseEvent* /*event*/) {
    Unload();
}

}  // namespace lorven
