#pragma once

#include <QMdiArea>
#include <functional>

#include "platform/os/file_stamp.h"
#include "platform/ui/focus_tracker.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompts.h"

namespace lorven {

class ChildWindow;
class HelpWindow;

/// The inside of the main window. It keeps at most one child window of each name, runs their
/// handlers, and lends them the prompts, the printer and the help.
///
/// A window class gives its name as `kName`; the arguments of the loading functions go to its
/// constructor when it isn't loaded yet.
class Desktop : public QMdiArea {
    Q_OBJECT

public:
    Desktop(Prompts& prompts, QString helpFile);
    ~Desktop() override;

    /// The loaded window, or null. Looking never opens one.
    ChildWindow* Find(const QString& name) const;
    template <class Window>
    Window* Find(const QString& name = Window::kName) const {
        return dynamic_cast<Window*>(Find(name));
    }

    /// Loads the window if need be and brings it to the front.
    template <class Window, class... Args>
    Window& Show(Args&&... args) {
        Window& window = LoadHidden<Window>(std::forward<Args>(args)...);
        window.Show();
        return window;
    }

    /// Shows a window that had to be loaded, and leaves a loaded one as it is.
    template <class Window, class... Args>
    Window& Load(Args&&... args) {
        Window* loaded = Find<Window>();
        return loaded ? *loaded : Show<Window>(std::forward<Args>(args)...);
    }

    /// Loads the window if need be, without showing it.
    template <class Window, class... Args>
    Window& LoadHidden(Args&&... args) {
        return LoadHiddenAs<Window>(Window::kName, std::forward<Args>(args)...);
    }

    /// LoadHidden for a class that serves a family of windows.
    template <class Window, class... Args>
    Window& LoadHiddenAs(const QString& name, Args&&... args) {
        auto* window = Find<Window>(name);
        if (!window) {
            window = new Window(std::forward<Args>(args)...);
            Adopt(window, name);
        }
        return *window;
    }

    /// Both do nothing when the window isn't loaded.
    void Hide(const QString& name) const;
    void Unload(const QString& name);
    void UnloadAll();

    /// The windows that the user can see, in the order of their loading.
    QList<ChildWindow*> VisibleWindows() const;
    /// Those and the hidden ones.
    const QList<ChildWindow*>& LoadedWindows() const { return loaded_; }
    /// Unloads every window that the user can see which shows a file (ChildWindow::FollowFiles)
    /// whose path `matches`, and with it whatever belongs to it.
    void UnloadShowing(const std::function<bool(const QString& path)>& matches);

    /// What a handler does to the window of its control.
    enum class Handling {
        /// It acts on what the window shows: a window that the look before it puts away says so.
        Acts,
        /// It only closes the window, which the user then sees go as they meant it to.
        OnlyCloses,
    };
    /// Runs what the user triggered: an Attempt, after the handlers of the boxes that the user
    /// left. The shown files are looked at before it and after it, so that no handler acts on what
    /// a changed file showed: a handler of a window that this puts away doesn't run.
    void RunHandler(const std::function<void()>& handler, const ChildWindow* owner = nullptr,
                    Handling handling = Handling::Acts);
    /// Runs one step of an operation, and shows the failure that ends it, if any; it returns false
    /// then. A window that is unloaded meanwhile stays in memory until no attempt is under way.
    bool Attempt(const std::function<void()>& step);

    /// Has everything that shows a file (ShownFiles) look whether the file has changed. Handlers
    /// do it when they start and end; whoever starts a program does it when the program has ended.
    void LookAtShownFiles() { emit FilesMayHaveChanged(); }
    /// Told by a ShownFiles that has found `path` changed.
    void NoteChangedFile(const QString& path) { changedFiles_ << path; }

    FocusTracker& Focus() { return focus_; }
    Prompts& Prompt() const { return prompts_; }
    Printer& CurrentPrinter() { return printer_; }
    void ShowHelp(int context);

signals:
    void FilesMayHaveChanged();

private:
    void Adopt(ChildWindow* window, const QString& name);
    /// When the shown files are looked at, around the handler of a control.
    enum class Moment { BeforeHandler, AfterHandler };
    /// Has the shown files looked at. True when that puts away `owner`, the window whose control
    /// was pressed, after saying which file changed, unless the control only closes it.
    bool LookPuttingAway(const ChildWindow* owner, Moment moment,
                         Handling handling = Handling::Acts);
    /// Says which file put away the window whose control was pressed, which `followed` until then.
    void SayPutAway(const FileStamps& followed, Moment moment);
    void DeleteUnloadedWindows();

    Prompts& prompts_;
    QString helpFile_;
    HelpWindow* help_ = nullptr;
    FocusTracker focus_;
    Printer printer_;
    QList<ChildWindow*> loaded_;
    QList<ChildWindow*> unloaded_;
    int attempts_ = 0;
    /// What the last look at the shown files found changed.
    QStringList changedFiles_;
};

}  // namespace lorven
