#include "platform/ui/shown_files.h"

#include <algorithm>

#include "platform/ui/desktop.h"

namespace lorven {

ShownFiles::ShownFiles(Desktop& desktop, QObject* owner, std::function<void()> onChange)
    : QObject(owner), desktop_(desktop), onChange_(std::move(onChange)) {
    connect(&desktop, &Desktop::FilesMayHaveChanged, this, &ShownFiles::Look);
}

void ShownFiles::Follow(DrawnFrom from) {
    files_ = std::move(from.Files);
    source_ = from.Window;
    redraw_ = std::move(from.Redraw);
    // Only the source knows when it has written them itself.
    if (source_ && !source_->drawn_.contains(this)) {
        source_->drawn_ << this;
    }
}

void ShownFiles::PassOnOwnWrite() {
    // What has since been drawn anew from something else, or put away, is no longer ours.
    drawn_.removeIf(
        [this](const QPointer<ShownFiles>& drawn) { return !drawn || drawn->source_ != this; });
    for (const QPointer<ShownFiles>& drawn : std::as_const(drawn_)) {
        drawn->files_ = files_;
        bool looksAsBefore = true;
        if (drawn->redraw_) {
            desktop_.Attempt([&] { looksAsBefore = drawn->redraw_(); });
        }
        // What was drawn from a picture that has changed, such as a print preview, shows it no
        // more: that goes with the files.
        if (looksAsBefore) {
            drawn->PassOnOwnWrite();
        }
    }
}

void ShownFiles::Forget() {
    files_.clear();
    source_.clear();
    redraw_ = {};
}

void ShownFiles::Look() {
    const auto changed =
        std::ranges::find_if(files_, [](const FileStamp& file) { return file.Changed(); });
    if (changed != files_.end()) {
        desktop_.NoteChangedFile(changed->Path());
        Forget();
        desktop_.Attempt(onChange_);
    }
}

}  // namespace lorven
