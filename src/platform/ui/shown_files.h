#pragma once

#include <QObject>
#include <functional>

#include "platform/os/file_stamp.h"

namespace lorven {

class Desktop;

/// The files that something on the screen was drawn from. The desktop has them looked at after
/// every handler and whenever a program that we started has ended. Once one of them holds
/// something else, `onChange` runs once, as an Attempt, and the files are forgotten: it draws
/// the new contents or puts away what showed the old.
class ShownFiles : public QObject {
public:
    /// Lives no longer than `owner`.
    ShownFiles(Desktop& desktop, QObject* owner, std::function<void()> onChange);

    /// Replaces the files followed until now.
    void Follow(FileStamps files) { files_ = std::move(files); }
    void Forget() { files_.clear(); }
    /// The files followed now. What is drawn from what this shows follows a copy of them.
    const FileStamps& Files() const { return files_; }

private:
    void Look();

    Desktop& desktop_;
    std::function<void()> onChange_;
    FileStamps files_;
};

}  // namespace lorven
