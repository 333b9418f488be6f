#include "platform/ui/desktop.h"

#include <QTimer>
#include <algorithm>

#include "platform/os/paths.h"
#include "platform/ui/child_window.h"
#include "platform/ui/help_window.h"

namespace lorven {

Desktop::Desktop(Prompts& prompts, QString helpFile)
    : prompts_(prompts), helpFile_(std::move(helpFile)), focus_(*this) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setOption(DontMaximizeSubWindowOnActivation);
    connect(
        &focus_, &FocusTracker::BoxLeft, this, [this] { RunHandler([] {}); }, Qt::QueuedConnection);
}

Desktop::~Desktop() {
    // Here rather than in QWidget's destructor, so that the windows can still reach us.
    hide();
    qDeleteAll(std::exchange(unloaded_, {}));
    qDeleteAll(std::exchange(loaded_, {}));
}

ChildWindow* Desktop::Find(const QString& name) const {
    for (ChildWindow* window : loaded_) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

void Desktop::Hide(const QString& name) const {
    if (ChildWindow* window = Find(name)) {
        window->hide();
    }
}

void Desktop::Unload(const QString& name) {
    ChildWindow* window = Find(name);
    if (!window) {
        return;
    }
    loaded_.removeOne(window);
    unloaded_ << window;
    window->hide();
    removeSubWindow(window);
    Attempt([window] { window->OnUnload(); });
}

void Desktop::UnloadAll() {
    while (!loaded_.isEmpty()) {
        loaded_.last()->Unload();
    }
}

QList<ChildWindow*> Desktop::VisibleWindows() const {
    QList<ChildWindow*> windows = loaded_;
    windows.removeIf([](const ChildWindow* window) { return window->isHidden(); });
    return windows;
}

void Desktop::UnloadShowing(const std::function<bool(const QString& path)>& matches) {
    for (ChildWindow* window : VisibleWindows()) {
        // One that went with a window before it is unloaded already.
        if (window->IsLoaded() &&
            std::ranges::any_of(window->FollowedFiles().Files, [&matches](const FileStamp& file) {
                return matches(file.Path());
            })) {
            window->Unload();
        }
    }
}

void Desktop::RunHandler(const std::function<void()>& handler, const ChildWindow* owner,
                         Handling handling) {
    Attempt([&] {
        // Another program may have written a file since the last handler.
        if (LookPuttingAway(owner, Moment::BeforeHandler, handling)) {
            return;
        }
        // A value typed into a box has to be taken before the button that was pressed next acts.
        Attempt([this] { focus_.RunPendingHandlers(); });
        handler();
    });
    // The handler may have written a file that a window shows.
    LookPuttingAway(owner, Moment::AfterHandler);
}

bool Desktop::LookPuttingAway(const ChildWindow* owner, Moment moment, Handling handling) {
    const auto shows = [owner] { return owner && owner->IsLoaded() && !owner->isHidden(); };
    const bool shown = shows();
    const FileStamps followed = owner ? owner->FollowedFiles().Files : FileStamps();
    changedFiles_.clear();
    LookAtShownFiles();
    if (!shown || shows()) {
        return false;
    }
    // Else it would look like a button that closes its window. A close button does.
    if (handling == Handling::Acts) {
        SayPutAway(followed, moment);
    }
    return true;
}

bool Desktop::Attempt(const std::function<void()>& step) {
    ++attempts_;
    bool succeeded = true;
    try {
        step();
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()));
        succeeded = false;
    }
    if (--attempts_ == 0 && !unloaded_.isEmpty()) {
        // Our caller may be a control of an unloaded window.
        QTimer::singleShot(0, this, &Desktop::DeleteUnloadedWindows);
    }
    return succeeded;
}

void Desktop::ShowHelp(int context) {
    if (!help_) {
        help_ = new HelpWindow(this);
    }
    help_->ShowTopic(helpFile_, context);
}

void Desktop::Adopt(ChildWindow* window, const QString& name) {
    window->setObjectName(name);
    window->setWindowIcon(windowIcon());
    loaded_ << window;
    // Getting a parent makes a window forget the place that it chose for itself.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint place = window->pos();
    addSubWindow(window, window->windowFlags());
    if (placed) {
        window->move(place);
    }
    window->hide();
}

void Desktop::SayPutAway(const FileStamps& followed, Moment moment) {
    // The window's own file, or the one of the window that it belongs to.
    const auto own = std::ranges::find_if(changedFiles_, [&followed](const QString& path) {
        return std::ranges::any_of(followed,
                                   [&path](const FileStamp& file) { return file.Path() == path; });
    });
    if (changedFiles_.isEmpty()) {
        return;
    }
    const QString& path = own != changedFiles_.end() ? *own : changedFiles_.first();
    const QString message = moment == Moment::BeforeHandler
                                ? "%1 has changed since this window showed it, so the window was "
                                  "closed before it acted."
                                : "%1 has changed, so the window that showed it was closed.";
    prompts_.Message(message.arg(WithHostSeparators(path)), MessageIcon::Information);
}

void Desktop::DeleteUnloadedWindows() {
    if (attempts_ == 0) {
        qDeleteAll(std::exchange(unloaded_, {}));
    }
}

}  // namespace lorven
