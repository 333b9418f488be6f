#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/os/file_stamp.h"

namespace lorven {

class Desktop;
class ShownFiles;

/// What something on the screen was drawn from: the files, stamped before they were read, and,
/// for what was drawn from the values that a window shows, what that window follows. The files
/// that the window then writes itself hold the values that were drawn, so they are no change to
/// what was drawn from it.
struct DrawnFrom {
    DrawnFrom(FileStamps files = {}, const ShownFiles* window = nullptr)
        : Files(std::move(files)), Window(window) {}

    FileStamps Files;
    QPointer<const ShownFiles> Window;
    /// Draws it anew, where it stands, from the values that `Window` has just written: they may
    /// have changed since it was drawn. True when it looks as before, so that what was drawn from
    /// it in turn, such as a print preview, stays too. Without one, what was drawn stays as it is.
    std::function<bool()> Redraw;
};

/// The files that something on the screen was drawn from. The desktop has them looked at after
/// every handler and whenever a program that we started has ended. Once one of them holds
/// something else, `onChange` runs once, as an Attempt, and the files are forgotten: it draws
/// the new contents or puts away what showed the old.
class ShownFiles : public QObject {
public:
    /// Lives no longer than `owner`.
    ShownFiles(Desktop& desktop, QObject* owner, std::function<void()> onChange);

    /// Replaces the files followed until now.
    void Follow(DrawnFrom from);
    /// The owner has written the files that it follows itself: whatever was drawn from its values
    /// follows them as they are now, for they hold those values, and is drawn anew from them.
    void PassOnOwnWrite();
    void Forget();
    /// The files followed now. What is drawn from what this shows follows a copy of them.
    const FileStamps& Files() const { return files_; }
    DrawnFrom Drawing() const { return {files_, this}; }

private:
    void Look();

    Desktop& desktop_;
    std::function<void()> onChange_;
    FileStamps files_;
    /// What the files were drawn from, and what has been drawn from them since.
    QPointer<const ShownFiles> source_;
    std::function<bool()> redraw_;
    mutable QList<QPointer<ShownFiles>> drawn_;
};

}  // namespace lorven
