#include "platform/os/own_files.h"

#include "platform/os/paths.h"

namespace lorven {

void OwnFiles::NoteRead(const QString& path) {
    read_ = AbsoluteHostPath(path);
    written_.clear();
}

void OwnFiles::NoteWritten(const QString& path) {
    written_ = AbsoluteHostPath(path);
}

bool OwnFiles::Include(const QString& path) const {
    const auto is = [&path](const QString& own) { return !own.isEmpty() && SameFile(own, path); };
    return is(read_) || is(written_);
}

}  // namespace lorven
