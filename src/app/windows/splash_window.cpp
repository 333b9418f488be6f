/*
 * Builds a frameless window that shows the logo beside the program's name and version, and unloads
 * it at a key press or mouse click. The constructor stacks the labels in a column, sets that
 * beside the picture in a bordered frame, and makes the frame the window's contents.
 */
#include "app/windows/splash_window.h"

#include "app/version.h"
#include "platform/ui/picture.h"

namespace lorven {
namespace {

constexpr int kPaddingPixels = 20;

// The size also decides the weight: 12 gives bold text, the default of 0 doesn't.
QLabel* MakeLine(const QString& text, const QString& name, double boldPointSize = 0) {
    QLabel* label = MakeLabel(text, name, {.PointSize = boldPointSize, .Bold = boldPointSize > 0});
    QFont font = label->font();
    font.setFamily("Arial");
    label->setFont(font);
    label->setAlignment(Qt::AlignRight);
    return label;
}

}  // namespace

SplashWindow::SplashWindow(Workbench& bench)
    : ChildWindow(bench.Desk(), kApplicationTitle, TwipsSize(7245, 3975)) {
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    move(TwipsPoint(1500, 1500));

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
    // Adding a number to margins adds it to each side, so the empty margins become 20 pixels all
    // round.
    frame->layout()->setContentsMargins(QMargins() + kPaddingPixels);
    QLayout* contents = Row({frame});
    SetContents(contents);
    // Set after SetContents, so that these zero margins are the ones that last.
    contents->setContentsMargins({});
}

void SplashWindow::keyPressEvent(QKeyEvent* /*event*/) {
    Unload();
}

void SplashWindow::mousePressEvent(QMouseEvent* /*event*/) {
    Unload();
}

}  // namespace lorven
