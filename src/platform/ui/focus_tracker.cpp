#include "platform/ui/focus_tracker.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace lorven {
namespace {

bool IsUsersMove(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

FocusTracker::FocusTracker(const QWidget& area) : area_(area) {
    QCoreApplication::instance()->installEventFilter(this);
}

void FocusTracker::Watch(QWidget* box, std::function<void()> handler) {
    handlers_[box] = std::move(handler);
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
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) {
        return false;
    }
    auto* control = static_cast<QWidget*>(watched);
    if (IsUsersMove(static_cast<QFocusEvent*>(event)->reason()) && area_.isAncestorOf(control)) {
        LeaveAllBut(control);
    }
    if (handlers_.contains(control) && !entered_.contains(control)) {
        entered_ << control;
    }
    return false;
}

void FocusTracker::LeaveAllBut(const QWidget* control) {
    for (const QPointer<QWidget>& box : std::exchange(entered_, {})) {
        // Hiding a control makes Qt pass the focus on as if Tab had been pressed.
        if (box && box != control && box->isVisible()) {
            left_ << box;
            emit BoxLeft();
        }
    }
}

}  // namespace lorven
