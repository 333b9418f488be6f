/*
 * Keeps the state that both kinds of project share: the name, the working directory shown, the
 * record of the project's own files and the marks for unsaved edits. A derived class takes over
 * its contents first and then calls a Finish function, which updates this state before it emits a
 * signal, so slots find name and contents in step. A folder that the user typed is held as text
 * and checked against the project directory whenever WorkingDir is asked for.
 */
#include "workbench/open_project.h"

#include <QScopedValueRollback>

#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {

OpenProject::OpenProject(const ProjectDirectory& projectDir, const QString& placeholderName)
    : projectDir_(projectDir), placeholderName_(placeholderName), name_(placeholderName) {}

bool OpenProject::IsNamed() const {
    return NamesProject(name_);
}

QString OpenProject::WorkingDir() const {
    RequireWorkingDirHeld();
    return projectDir_.Folder();
}

void OpenProject::RequireWorkingDirHeld() const {
    if (typed_) {
        projectDir_.RequireTypedWorkingDir(*shownWorkingDir_);
    }
}

QString OpenProject::SavePath() const {
    const QString path = FullPath(WorkingDir(), name_);
    // A name that leads out of the project directory would be saved where no Open takes it.
    projectDir_.RequireHolds(path);
    return path;
}

bool OpenProject::Is(const ProjectIdentity& identity) const {
    // An identity without a path, from a project that was never saved, matches by name alone;
    // otherwise the path has to be among the project's own files too.
    return name_ == identity.Name && (identity.Path.isEmpty() || own_.Include(identity.Path));
}

void OpenProject::ReadAnew() {
    // The rollback clears the flag even when Read throws, so that a later Open isn't taken for a
    // re-read.
    const QScopedValueRollback anew(readingAnew_, true);
    Read(own_.Latest());
}

void OpenProject::SetName(const QString& name) {
    Edit(name_, name);
}

void OpenProject::Rename(const QString& name) {
    SetName(name);
    emit Renamed();
}

void OpenProject::OpenBlank(const QString& placeholder) {
    open_ = true;
    shownWorkingDir_ = placeholder;
    typed_ = false;
    emit Changed();
}

void OpenProject::SetWorkingDir(const QString& folder) {
    open_ = true;
    shownWorkingDir_ = folder;
    typed_ = true;
    emit Changed();
}

void OpenProject::ShowProjectDirectory() {
    open_ = true;
    shownWorkingDir_.reset();
    typed_ = false;
    emit Changed();
}

void OpenProject::Close() {
    name_ = placeholderName_;
    open_ = false;
    shownWorkingDir_.reset();
    typed_ = false;
    unsavedNames_ = false;
    own_ = {};
    ClearFiles();
    emit Changed();
    emit FileNoted();
}

void OpenProject::FinishReading(const QString& path, const FileStamp& before, bool contentsDiffer) {
    // Until now its names may have led into the folder that the user typed.
    const bool replaced =
        !readingAnew_ &&
        (contentsDiffer || !own_.Include(path) ||
         (typed_ && !SameFile(projectDir_.Resolve(*shownWorkingDir_), projectDir_.Folder())));
    // Noted only after the test above, which asks whether the path was already one of the
    // project's own.
    own_.NoteRead(before);
    unsavedNames_ = false;
    Become(BareFileName(path), replaced);
    emit FileNoted();
}

void OpenProject::FinishCreating(const QString& name) {
    own_ = {};
    dirty_ = true;
    unsavedNames_ = true;
    Become(name, true);
    emit FileNoted();
}

void OpenProject::FinishWriting(const QString& path) {
    own_.NoteWritten(path);
    dirty_ = false;
    unsavedNames_ = false;
    emit FileNoted();
}

void OpenProject::Edit(QString& text, const QString& newText) {
    if (text != newText) {
        NoteEdit();
    }
    text = newText;
    emit Changed();
}

void OpenProject::NoteEdit() {
    dirty_ = true;
    unsavedNames_ = true;
}

void OpenProject::WithoutEdit(const std::function<void()>& change) {
    // Both flags return to their former values, even if the change throws, so edits already
    // pending stay pending.
    const QScopedValueRollback keepDirty(dirty_);
    const QScopedValueRollback keepUnsaved(unsavedNames_);
    change();
}

void OpenProject::Become(const QString& name, bool replaced) {
    name_ = name;
    // The file holds no working directory: one that the user typed stays when it is read anew.
    if (readingAnew_) {
        emit Changed();
    } else {
        // Emits Changed itself, so either branch announces the new name once, and Replaced comes
        // after it.
        ShowProjectDirectory();
    }
    if (replaced) {
        emit Replaced();
    }
}

}  // namespace lorven
