#pragma once

#include <QMdiSubWindow>
#include <QPushButton>

#include "platform/os/file_stamp.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/shown_files.h"
#include "platform/ui/twips.h"

namespace lorven {

/// The base of every window inside the main window. The Desktop creates it on first use; hide()
/// keeps it with all it shows; Unload() and the close button destroy it.

class ChildWindow : public QMdiSubWindow {
public:
    /// Shows the window in front of the others. Does nothing once it has been unloaded.
    void Show();
    /// Safe from inside the window's own handlers: it stays in memory until they have returned.
    void Unload();
    /// False once the window was unloaded, which the user may do while a handler waits.
    bool IsLoaded() const;

    /// Returns to the normal window state and to `size`, or as much more as the contents need.
    void SetSize(QSize size);
    /// Returns from the minimised or maximised state to the size and place that the window had,
    /// and stays hidden if it is.
    void ReturnToNormalState();

    /// The window shows what these files hold. Once one of them holds something else (see
    /// ShownFiles), `onChange` runs; without one the window is unloaded. No files forget them.
    void FollowFiles(DrawnFrom files, std::function<void()> onChange = {});
    /// The files that the window follows now, for what is drawn from what it shows: it follows them
    /// with this window from then on (NoteOwnWrite).
    DrawnFrom FollowedFiles() const;

    /// For an editor of the file: once it holds something else, `putAway` runs, unless the user has
    /// changed a value since NoteShownValues. What was typed is never dropped unasked, and the
    /// editor's save asks before it writes over the changed file (see OwnFiles).
    void FollowEditedFile(FileStamps file, std::function<void()> putAway);
    /// The window has written its values into the files that it follows now: what was drawn from
    /// them (FollowedFiles) stays, and follows the files as they are now. Only someone else's write
    /// puts it away.
    void NoteOwnWrite();
    /// Remembers what the controls hold now: the values that were read or saved.
    void NoteShownValues();
    /// Whether a control holds something else than at NoteShownValues.
    bool HoldsTypedValues() const;
    /// Asks as Prompts::MayReplace does before the window's values are saved to `path`, with the
    /// window in front: the question speaks of what it shows.
    [[nodiscard]] bool MayReplace(const QString& path, const OwnFiles& own);

protected:
    ChildWindow(Desktop& desktop, const QString& caption, QSize size);

    /// Takes away the sizing border and the minimise and maximise buttons.
    void SetDialogBorder();

    /// Gives the window its controls. The order of the layouts is the tab order.
    void SetContents(QLayout* layout);

    QPushButton* MakeButton(const QString& name, const QString& caption,
                            std::function<void()> handler);
    /// A button that does nothing but close the window, such as Dismiss: a file that has changed
    /// since the window showed it, and so puts the window away first, needs no word then. `close`
    /// puts the window away as its button does, which without one unloads it.
    QPushButton* MakeCloseButton(const QString& name, const QString& caption,
                                 std::function<void()> close = {});
    /// A button whose caption may take two lines.
    QPushButton* MakeWrappingButton(const QString& name, const QString& caption,
                                    std::function<void()> handler);
    QPushButton* MakeHelpButton(int context, const QString& name = "cmdHelp");

    /// Connects a signal to a handler that may throw, show a prompt or unload the window.
    template <class Sender, class Signal>
    void On(Sender* sender, Signal signal, std::function<void()> handler) {
        Connect(sender, signal, std::move(handler), Desktop::Handling::Acts);
    }
    /// Runs the handler when the user moves on from the box to another control, having changed its
    /// text, or also when it is as it was, with `FocusTracker::LeftUnchanged::Counts`.
    void OnLostFocus(
        QLineEdit* box, std::function<void()> handler,
        FocusTracker::LeftUnchanged unchanged = FocusTracker::LeftUnchanged::IsIgnored);

    /// Everything that the user can change in the window, as one text. A window whose values are
    /// also typed into another one adds those.
    virtual QString ShownValues() const;

    /// Called when the window has been unloaded, but not at the end of the program.
    virtual void OnUnload() {}
    /// Called when the user closes the window, before it is unloaded. Only the user's closing may
    /// change other windows: one that the program puts away changes nothing else.
    virtual void OnClose() {}

    Desktop& Desk() const { return desktop_; }
    Prompts& Prompt() const { return desktop_.Prompt(); }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Desktop;

    template <class Sender, class Signal>
    void Connect(Sender* sender, Signal signal, std::function<void()> handler,
                 Desktop::Handling handling) {
        connect(sender, signal, this, [this, handler = std::move(handler), handling] {
            desktop_.RunHandler(handler, this, handling);
        });
    }

    /// Returns to the chosen size, grown as far as the contents need: a window whose contents have
    /// shrunk since, such as rows that were hidden, shows no blank band.
    void GrowToFit();

    Desktop& desktop_;
    ShownFiles* shownFiles_ = nullptr;
    std::function<void()> onFileChange_;
    QString shownValues_;
    /// The size that the window was given, or that the user has dragged it to.
    QSize chosenSize_;
    /// While the window resizes itself, which chooses no size.
    bool fitting_ = false;
};

}  // namespace lorven
