#pragma once

#include "project/project_files.h"
#include "workbench/open_project.h"

namespace lorven {

/// The open source-area project.
class KzProject : public OpenProject {
public:
    using Slot = QString KzProjectFileList::*;

    explicit KzProject(const ProjectDirectory& projectDir);

    /// The input editor holds changes that a run must save first.
    bool KzInputDirty = false;

    /// Becomes "Untitled.lis".
    void StartNew();
    /// Becomes the project at `path`, or throws and stays as it is.
    void Read(const QString& path) override;
    void Write(const QString& path);

    /// False only while the file at SavePath is known to hold this project as it stands.
    bool KzProjectDirty() const;
    void MarkDirty() { dirty_ = true; }

    const KzProjectFileList& Files() const { return files_; }
    QString ShownName(Slot slot) const { return files_.*slot; }
    void SetFile(Slot slot, const QString& name) { Edit(files_.*slot, name); }
    void NameOutputs() override;

private:
    void ClearFiles() override;

    KzProjectFileList files_;
};

}  // namespace lorven
