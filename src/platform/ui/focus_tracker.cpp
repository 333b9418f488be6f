/*
 * An event filter on the whole application follows the user through the watched boxes. A key, a
 * click or a focus change decides whether a move is the user's own; `entered_` then holds the
 * boxes the user is in, each with the text to compare against. A move to another control inside
 * the area takes them out again, and those that count go into `left_` and are announced with
 * BoxLeft. Their handlers wait there until RunPendingHandlers is called, outside the focus change.
 */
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

void FocusTracker::Watch(QLineEdit* box, std::function<void()> handler, LeftUnchanged unchanged) {
    // Watching a box again replaces its handler, but connects the signals a second time.
    watched_[box] = {std::move(handler), unchanged};
    connect(box, &QLineEdit::textEdited, this, [this, box] { Enter(box, true); });
    // setText() clears the modified flag, typing sets it.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (!box->isModified()) {
            TakeProgramsText(box);
        }
    });
    // The key is a bare address, which a later box could be given along with this one's handler.
    connect(box, &QObject::destroyed, this, [this, box] { watched_.remove(box); });
}

void FocusTracker::RunPendingHandlers() {
    while (!left_.isEmpty()) {
        // The box is taken off the list before its handler runs, so a nested call can't run it
        // twice, and boxes left meanwhile are still reached by this loop.
        if (const QPointer<QLineEdit> box = left_.takeFirst(); box && box->isVisible()) {
            // value() returns a copy, which keeps the handler alive even if it deletes its own
            // box.
            watched_.value(box).Handler();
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
        // Any other key, and any release, clears the flag. For Shift+Tab, Shift gives false and
        // the Backtab that follows gives true.
        tabIsDown_ = event->type() == QEvent::KeyPress && IsTab(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        // A click into a box that already has the focus brings no FocusIn, so it is counted here.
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

void FocusTracker::Enter(QWidget* control, bool byTyping) {
    auto* box = qobject_cast<QLineEdit*>(control);
    const bool isIn = std::any_of(entered_.begin(), entered_.end(),
                                  [box](const Entered& entered) { return entered.Box == box; });
    if (watched_.contains(box) && !isIn) {
        // Typing has changed the text already, so what the user found is not known.
        entered_ << Entered{box, byTyping ? std::nullopt : std::optional(box->text())};
    }
}

void FocusTracker::TakeProgramsText(const QLineEdit* box) {
    // A text that the program puts into the box, such as another project's name, is no change
    // of the user's.
    for (Entered& entered : entered_) {
        if (entered.Box == box) {
            entered.FoundText = box->text();
        }
    }
}

void FocusTracker::LeaveAllBut(const QWidget* control) {
    // The list is emptied first, so that a slot of BoxLeft may change `entered_` without
    // disturbing this loop.
    for (const Entered& entered : std::exchange(entered_, {})) {
        QLineEdit* box = entered.Box;
        if (box == control) {
            entered_ << entered;
            continue;
        }
        if (!box) {
            continue;
        }
        // An empty FoundText is unequal to every text, so a box entered by typing counts as
        // changed.
        const bool changed = entered.FoundText != box->text();
        if (box->isVisible() &&
            (changed || watched_.value(box).Unchanged == LeftUnchanged::Counts)) {
            left_ << box;
            emit BoxLeft();
        }
    }
}

}  // namespace lorven
