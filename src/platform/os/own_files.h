#pragma once

#include <optional>

#include "platform/os/file_stamp.h"

namespace lorven {

/// The file that an editor's values were read from and the one that they were last written to:
/// the only two that its save may replace without a question, and only while each still holds
/// what was read from it or written to it.
class OwnFiles {
public:
    /// Forgets the files of the values before. `before` is the stamp of the file, taken before it
    /// was read.
    void NoteRead(FileStamp before);
    /// Takes the stamp of the file that was just written, and of the one that was read if it is
    /// that file: it holds what was written now.
    void NoteWritten(const QString& path);

    /// Whether `path` is one of the two, whatever it holds now.
    bool Include(const QString& path) const;
    /// Whether `path` is one of the two and still holds what the editor read or wrote.
    bool HoldsOwnValues(const QString& path) const;
    /// The full path of the later of the two; empty for values that have no file.
    QString Latest() const;
    /// The stamp of that file as it was read or written; none for values that have no file.
    std::optional<FileStamp> LatestStamp() const { return written_ ? written_ : read_; }

private:
    const std::optional<FileStamp>* Find(const QString& path) const;

    std::optional<FileStamp> read_;
    std::optional<FileStamp> written_;
};

}  // namespace lorven
