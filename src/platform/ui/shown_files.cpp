#include "platform/ui/shown_files.h"

#include "platform/ui/desktop.h"

namespace lorven {

ShownFiles::ShownFiles(Desktop& desktop, QObject* owner, std::function<void()> onChange)
    : QObject(owner), desktop_(desktop), onChange_(std::move(onChange)) {
    connect(&desktop, &Desktop::FilesMayHaveChanged, this, &ShownFiles::Look);
}

void ShownFiles::Look() {
    if (AnyChanged(files_)) {
        files_.clear();
        desktop_.Attempt(onChange_);
    }
}

}  // namespace lorven
