#pragma once

#include "platform/ui/controls.h"

namespace lorven {

/// One file of a project, as its editor shows it.
template <class FileList>
struct FileRow {
    QString FileList::*Slot;
    const char* Label;
    const char* BoxName;
    const char* Pattern;  ///< Stands in the box until there is a project.
};

/// The boxes in which a project editor holds the names of a list of files.
template <class FileList>
class FileNameBoxes {
public:
    using Slot = QString FileList::*;

    QLineEdit* Add(Slot slot, const QString& name, const QString& text) {
        boxes_.append({slot, MakeTextBox(name, text)});
        return boxes_.last().second;
    }

    /// The box of a slot that was added.
    QLineEdit* operator[](Slot slot) const {
        const auto holds = [slot](const auto& entry) { return entry.first == slot; };
        return std::find_if(boxes_.begin(), boxes_.end(), holds)->second;
    }

    FileList Names() const {
        FileList names;
        for (const auto& [slot, box] : boxes_) {
            names.*slot = box->text();
        }
        return names;
    }

private:
    QList<std::pair<Slot, QLineEdit*>> boxes_;
};

}  // namespace lorven
