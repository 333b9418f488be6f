#pragma once

#include "project/project_files.h"
#include "project/records.h"
#include "workbench/open_project.h"

namespace lorven {

/// The open filter-strip project.
class StripProject : public OpenProject {
public:
    using Slot = QString ProjectFileList::*;

    /// The patterns, such as "*.iso", that stand for the files of no project.
    static ProjectFileList Placeholders();

    explicit StripProject(const ProjectDirectory& projectDir);

    /// Becomes "Untitled.prj". Only the water-quality tick carries over.
    void StartNew();
    /// Becomes the project at `path`, or throws and stays as it is. No name carries over: an input
    /// that the file doesn't give has its placeholder, and an output is named after the project.
    void Read(const QString& path) override;

    /// Save keeps the room of the water-quality lines in a project without them; Save As doesn't.
    enum class Layout { ThirteenLines, NoEmptyLines };
    void Write(const QString& path, Layout layout);

    /// The project's own names, whether or not their files could be read.
    const ProjectFileList& Files() const { return files_; }
    /// The name that the user sees, which for an unread input is "Untitled".
    QString ShownName(Slot slot) const;
    QString ShownPath(Slot slot) const;
    /// The user has chosen, typed or saved this file, so it no longer counts as unread.
    void SetFile(Slot slot, const QString& name);
    void NameOutputs() override;

    /// Notes that the file of an input couldn't be read.
    void MarkUnread(Slot slot);
    bool IsUnread(Slot slot) const { return unread_.contains(slot); }
    bool HasUnreadInput() const { return FirstUnreadInput().has_value(); }
    /// Comes before every start of a model. Throws, naming the file, while an input is unread.
    void RequireInputsRead() const;

    bool WaterQuality() const { return waterQuality_; }
    /// Turning it on derives the two names.
    void SetWaterQuality(bool on);
    /// Names the two files after the runoff and the balances, as the project was last stored.
    void DeriveWaterQualityNames();
    /// Takes the tick, and for an option past pesticides the two names, from the option that the
    /// overland-flow file gives. That brings the project in line with its file: it is no edit.
    void TakeWaterQualityOption(WaterQualityOption option);

private:
    void ClearFiles() override;
    QString DerivedName(Slot from, const QString& extension) const;
    std::optional<Slot> FirstUnreadInput() const;

    ProjectFileList files_ = Placeholders();
    /// The names as the project's file has them; none before it has one.
    ProjectFileList stored_;
    QList<Slot> unread_;
    bool waterQuality_ = false;
};

}  // namespace lorven
