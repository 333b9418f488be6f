#include "workbench/open_project.h"

#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {

OpenProject::OpenProject(const ProjectDirectory& projectDir, const QString& placeholderName)
    : projectDir_(projectDir), placeholderName_(placeholderName), name_(placeholderName) {}

bool OpenProject::IsNamed() const {
    return NamesProject(name_);
}

QString OpenProject::SavePath() const {
    return JoinPath(projectDir_.Folder(), name_);
}

bool OpenProject::Is(const ProjectIdentity& identity) const {
    return name_ == identity.Name && (identity.Path.isEmpty() || own_.Include(identity.Path));
}

void OpenProject::SetName(const QString& name) {
    Edit(name_, name);
}

void OpenProject::Rename(const QString& name) {
    SetName(name);
    emit Renamed();
}

void OpenProject::SetWorkingDir(const QString& folder) {
    workingDir_ = folder;
    emit Changed();
}

void OpenProject::Close() {
    name_ = placeholderName_;
    workingDir_.reset();
    own_ = {};
    ClearFiles();
    emit Changed();
}

void OpenProject::FinishReading(const QString& path, const FileStamp& before, bool contentsDiffer) {
    const bool replaced =
        contentsDiffer || !own_.Include(path) || WorkingDir() != projectDir_.Folder();
    own_.NoteRead(before);
    Become(BareFileName(path), replaced);
}

void OpenProject::FinishCreating(const QString& name) {
    own_ = {};
    dirty_ = true;
    Become(name, true);
}

void OpenProject::FinishWriting(const QString& path) {
    own_.NoteWritten(path);
    dirty_ = false;
}

void OpenProject::Edit(QString& text, const QString& newText) {
    dirty_ |= text != newText;
    text = newText;
    emit Changed();
}

void OpenProject::Become(const QString& name, bool replaced) {
    name_ = name;
    SetWorkingDir(projectDir_.Setting());
    if (replaced) {
        emit Replaced();
    }
}

}  // namespace lorven
