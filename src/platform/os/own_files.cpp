#include "platform/os/own_files.h"

#include "platform/os/paths.h"

namespace lorven {

void OwnFiles::NoteRead(FileStamp before) {
    read_ = std::move(before);
    written_.reset();
}

void OwnFiles::NoteWritten(const QString& path) {
    // The file that was read holds what we wrote now, and stays ours once another is written.
    if (read_ && SameFile(read_->Path(), path)) {
        read_.emplace(path);
    }
    written_.emplace(path);
}

const std::optional<FileStamp>* OwnFiles::Find(const QString& path) const {
    // The file written last goes first: it is the one that holds the values now.
    for (const std::optional<FileStamp>* own : {&written_, &read_}) {
        if (*own && SameFile((*own)->Path(), path)) {
            return own;
        }
    }
    return nullptr;
}

bool OwnFiles::Include(const QString& path) const {
    return Find(path) != nullptr;
}

bool OwnFiles::HoldsOwnValues(const QString& path) const {
    const std::optional<FileStamp>* own = Find(path);
    return own && !(*own)->Changed();
}

QString OwnFiles::Latest() const {
    const std::optional<FileStamp> latest = LatestStamp();
    return latest ? latest->Path() : QString();
}

}  // namespace lorven
