/*
 * Builds the about window from a picture, labels, rules and two buttons, and handles the keys that
 * close it. The constructor does all the layout, and the system information button leaves the
 * registry search until it is clicked.
 */
#include "shell/windows/about_window.h"

#include <QKeyEvent>

#include "platform/ui/picture.h"
#include "shell/system_info.h"
#include "workbench/version.h"

namespace lorven {
namespace {

QFrame* MakeWhiteRule(const QString& name) {
    QFrame* rule = MakeRule(name);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(2);
    // A plain frame is drawn in the foreground colour, so the text colour is what turns the line
    // white.
    SetTextStyle(rule, {.Color = Qt::white});
    return rule;
}

}  // namespace

AboutWindow::AboutWindow(Workbench& bench)
    : ChildWindow(bench.Desk(), QString("About ") + kApplicationTitle, TwipsSize(4890, 3150)) {
    SetDialogBorder();
    move(TwipsPoint(2340, 1935));

    const QString title =
        kApplicationTitle + QString(": a workbench for designing vegetative filter strips");
    SetContents(Column({
        Row({MakePicture("picIcon", ":/pictures/icon.svg"),
             Column({MakeWrappedLabel(title, "lblTitle", {.Bold = true}),
                     MakeLabel(VersionText(), "lblVersion")})}),
        MakeWhiteRule("Line1(0)"),
        MakeWrappedLabel("Written by the contributors to lorven-w.", "lblDisclaimer"),
        MakeWrappedLabel("The models kz and lorv are separate programs.", "Label1"),
        MakeRule("Line1(1)"),
        Row({Stretch{}, MakeCloseButton("cmdOK", "OK"),
             MakeButton("cmdSysInfo", "&System Info...", [] { StartSysInfo(); })}),
    }));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Qt reports the main Enter key and the one on the keypad as different keys, so both are
    // tested.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        Unload();
    } else {
        // Keys not handled here still get the base class's treatment.
        ChildWindow::keyPressEvent(event);
    }
}

}  // namespace lorven
