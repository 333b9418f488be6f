#include "platform/ui/focus_tracker.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace lorven {
namespace {

bool IsTab(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

bool IsTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

}  // namespace

FocusTracker::FocusTracker(const QWidget& area) : area_(area) {
    QCoreApplication::instance()->installEventFilter(this);
}

void FocusTracker::Watch(QLineEdit* box, std::function<void()> handler) {
    handlers_[box] = std::move(handler);
    connect(box, &QLineEdit::textEdited, this, [this, box] { Enter(box); });
    connect(box, &QObject::destroyed, this, [this, box] { handlers_.remove(box); });
}

void FocusTracker::RunPendingHandlers() {
    while (!left_.isEmpty()) {
        if (const QPointer<QWidget> box = left_.takeFirst(); box && box->isVisible()) {
            handlers_.value(box)();
        }
    }
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        tabIsDown_ = event->type() == QEvent::KeyPress && IsTab(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        Enter(control);
        break;
    case QEvent::FocusIn:
        TakeFocusIn(control, static_cast<QFocusEvent*>(event)->reason());
        break;
    default:
        break;
    }
    return false;
}

void FocusTracker::TakeFocusIn(QWidget* control, Qt::FocusReason reason) {
    // When a window goes, Qt passes the focus on as if Tab had been pressed, into any box.
    const bool usersMove =
        IsTab(reason) ? tabIsDown_
                      : reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    if (usersMove && area_.isAncestorOf(control)) {
        LeaveAllBut(control);
        Enter(control);
    }
}

void FocusTracker::Enter(QWidget* control) {
    if (handlers_.contains(control) && !entered_.contains(control)) {
        entered_ << control;
    }
}

void FocusTracker::LeaveAllBut(const QWidget* control) {
    for (const QPointer<QWidget>& box : std::exchange(entered_, {})) {
        if (box && box != control && box->isVisible()) {
            left_ << box;
            emit BoxLeft();
        }
    }
}

}  // namespace lorven
