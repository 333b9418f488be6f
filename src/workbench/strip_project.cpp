/*
 * Keeps a filter-strip project's file names in two sets: the current ones, which edits change, and
 * those last read from or written to the project's file. The names of the two water-quality files
 * are derived from the stored set where it has usable ones, so a name typed but not yet saved
 * doesn't carry over into them. Inputs that couldn't be read are listed apart: their real names
 * stay, the user sees an untitled one, and RequireInputsRead throws until they are replaced.
 */
#include "workbench/strip_project.h"

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {
namespace {

using List = ProjectFileList;

constexpr const char* kUntitled = "Untitled.prj";

void NameOutputsAfter(const QString& projectName, List& files) {
    const List named = FilesNamedAfterPrj(projectName);
    for (const auto slot : {&List::Og1, &List::Og2, &List::Ohy, &List::Osm, &List::Osp}) {
        files.*slot = named.*slot;
    }
}

}  // namespace

ProjectFileList StripProject::Placeholders() {
    return {"*.ikw", "*.iso", "*.igr", "*.isd", "*.irn", "*.iro", "*.og1",
            "*.og2", "*.ohy", "*.osm", "*.osp", "*.iwq", "*.owq"};
}

StripProject::StripProject(const ProjectDirectory& projectDir) : OpenProject(projectDir, "*.prj") {}

void StripProject::StartNew() {
    files_ = FilesNamedAfterPrj(kUntitled);
    stored_ = {};
    unread_.clear();
    FinishCreating(kUntitled);
}

void StripProject::Read(const QString& path) {
    const FileStamp stamp(path);
    List files = Placeholders();
    NameOutputsAfter(BareFileName(path), files);
    // Emptied so that a name still missing after the read shows that the project's file gave none.
    files.Owq.clear();
    // Reads into a local list, so a throw here leaves the members untouched.
    waterQuality_ = fileio::ReadPrjFile(path, files);

    const List before = std::exchange(files_, files);
    stored_ = files;
    unread_.clear();
    if (!waterQuality_) {
        files_.Iwq = DerivedName(&List::Iro, "iwq");
    }
    if (!waterQuality_ || files_.Owq.isEmpty()) {
        files_.Owq = DerivedName(&List::Osm, "owq");
    }
    // Compared after the derived names are filled in; otherwise reading an unchanged project
    // without water quality again could count as a replacement.
    FinishReading(path, stamp, files_ != before);
}

void StripProject::Write(const QString& path, Layout layout) {
    QStringList lines = fileio::PrjLines(files_, waterQuality_);
    if (layout == Layout::ThirteenLines && !waterQuality_) {
        lines << QString() << QString();
    }
    WriteLines(path, lines);
    stored_ = files_;
    FinishWriting(path);
}

QString StripProject::ShownName(Slot slot) const {
    // The water-quality output has no unread mark of its own: it follows its input, so both show
    // the untitled name while Iwq is unread.
    const bool unread = IsUnread(slot == &List::Owq ? &List::Iwq : slot);
    return unread ? FilesNamedAfterPrj(kUntitled).*slot : files_.*slot;
}

QString StripProject::ShownPath(Slot slot) const {
    return FullPath(WorkingDir(), ShownName(slot));
}

void StripProject::SetFile(Slot slot, const QString& name) {
    // Comes before Edit, which emits Changed: a slot asking for ShownName would otherwise still
    // get the untitled name.
    unread_.removeOne(slot);
    Edit(files_.*slot, name);
}

void StripProject::NameOutputs() {
    NameOutputsAfter(Name(), files_);
    // Its box is locked, so every project that began as a new one would share this file.
    if (IsUntitled(files_.Owq)) {
        files_.Owq = FilesNamedAfterPrj(Name()).Owq;
    }
    emit Changed();
}

void StripProject::MarkUnread(Slot slot) {
    if (!IsUnread(slot)) {
        unread_ << slot;
    }
    emit Changed();
}

void StripProject::RequireInputsRead() const {
    if (const std::optional<Slot> slot = FirstUnreadInput()) {
        throw Error(
            "An input of the project couldn't be read, so nothing is run. Choose, type or save a "
            "file for its row first.",
            FullPath(WorkingDir(), files_.**slot));
    }
}

void StripProject::SetWaterQuality(bool on) {
    const bool wasOn = std::exchange(waterQuality_, on);
    // The tick is stored in the project's file, as the names are.
    if (on != wasOn) {
        NoteEdit();
    }
    // Deriving goes through SetFile, which would clear the unread mark, so an unread Iwq is left
    // alone.
    if (on && !wasOn && !IsUnread(&List::Iwq)) {
        DeriveWaterQualityNames();
    }
    emit Changed();
}

void StripProject::TakeWaterQualityOption(WaterQualityOption option) {
    WithoutEdit([&] {
        SetWaterQuality(option != WaterQualityOption::None);
        // Derives the names even when the tick was already on, a case in which SetWaterQuality
        // leaves them alone.
        if (option > WaterQualityOption::Pesticides) {
            DeriveWaterQualityNames();
        }
    });
}

void StripProject::DeriveWaterQualityNames() {
    SetFile(&List::Iwq, DerivedName(&List::Iro, "iwq"));
    SetFile(&List::Owq, DerivedName(&List::Osm, "owq"));
}

void StripProject::ClearFiles() {
    files_ = Placeholders();
    stored_ = {};
    unread_.clear();
    waterQuality_ = false;
}

QString StripProject::DerivedName(Slot from, const QString& extension) const {
    // Empty or untitled stored names don't count: a project that was never saved takes the name
    // from the current set instead.
    const bool isStored = !(stored_.*from).isEmpty() && !IsUntitled(stored_.*from);
    return WithExtension((isStored ? stored_ : files_).*from, extension).value_or("*." + extension);
}

std::optional<StripProject::Slot> StripProject::FirstUnreadInput() const {
    for (const Slot slot : unread_) {
        // An unread Iwq holds up a run only while water quality is on.
        if (waterQuality_ || slot != &List::Iwq) {
            return slot;
        }
    }
    return std::nullopt;
}

}  // namespace lorven
