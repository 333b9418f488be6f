#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/os/own_files.h"
#include "workbench/configuration.h"

namespace lorven {

/// Enough to know a project again, and to find it once it was closed.
struct ProjectIdentity {
    QString Name;        ///< Empty for no project.
    QString Path;        ///< Empty for one that was never saved.
    QString WorkingDir;  ///< A full path.
};

/// What the two open projects have in common. A project is open for as long as its editor is
/// loaded; the editor shows it and passes on every keystroke, and everyone else asks it.
class OpenProject : public QObject {
    Q_OBJECT

public:
    bool IsOpen() const { return open_; }
    /// False for a closed or a blank project, whose name is a placeholder such as "*.prj".
    bool IsNamed() const;

    const QString& Name() const { return name_; }
    /// The full path of the folder in which the project is edited and run: the project directory.
    /// Throws, by ProjectDirectory::RequireTypedWorkingDir, when the user has typed another folder
    /// in its place, for the project is saved in the project directory.
    QString WorkingDir() const;
    /// Throws as WorkingDir does.
    void RequireWorkingDirHeld() const;
    /// The working directory as the editor shows it: as the user typed it, or else the project
    /// directory as configured, such as ".\\".
    QString ShownWorkingDir() const { return shownWorkingDir_.value_or(projectDir_.Setting()); }
    /// Where Save writes: into the project directory, wherever the project came from. Throws as
    /// WorkingDir does, and by ProjectDirectory::RequireHolds when the name that the user typed
    /// leads out of the project directory.
    QString SavePath() const;
    const OwnFiles& Own() const { return own_; }
    /// Whether a name has been typed since the project was read or written, or it is new: a model
    /// that reads its file would miss that, even where no editor shows it any more.
    bool HoldsUnsavedNames() const { return unsavedNames_; }

    ProjectIdentity Identity() const { return {name_, own_.Latest(), WorkingDir()}; }
    bool Is(const ProjectIdentity& identity) const;

    /// Becomes the project at `path`, or throws and stays as it is.
    virtual void Read(const QString& path) = 0;
    /// Reads the project's file again after someone else has written it, or throws and stays as it
    /// is. The names that the file still gives lead to the same files as before, so nothing that
    /// shows one of them lets go, as it does when another project takes this one's place.
    void ReadAnew();

    void SetName(const QString& name);
    /// Sets the name chosen for a Save As, which the editor's caption follows.
    void Rename(const QString& name);
    /// Opens a closed project as a blank one, whose working directory shows `placeholder`.
    void OpenBlank(const QString& placeholder);
    /// Takes the working directory that the user typed.
    void SetWorkingDir(const QString& folder);
    /// Shows the project directory again as the working directory.
    void ShowProjectDirectory();
    /// Tells whatever points at the project's files to let go of them, as when another project
    /// takes its place: the names no longer lead to them.
    void LetGo() { emit Replaced(); }
    /// Gives the outputs the names that follow from the project's.
    virtual void NameOutputs() = 0;
    void Close();

signals:
    /// Anything that the editor shows may be different.
    void Changed();
    /// Another project has taken this one's place. Whatever points at the files of the previous one
    /// has to go.
    void Replaced();
    /// The project has been given a new name other than by typing it.
    void Renamed();
    /// The project has been read from its file or written to one, or has none any more: Own()
    /// holds the stamp of the file that holds what the project holds.
    void FileNoted();

protected:
    /// `projectDir` has to outlive the project.
    OpenProject(const ProjectDirectory& projectDir, const QString& placeholderName);

    /// Takes the name and the folders of the project at `path`, whose contents have been taken
    /// already, and tells everyone; `before` is the file's stamp from before it was read. Reading
    /// the open project again replaces nothing, unless `contentsDiffer`.
    void FinishReading(const QString& path, const FileStamp& before, bool contentsDiffer);
    /// The same for a project that has no file yet.
    void FinishCreating(const QString& name);
    void FinishWriting(const QString& path);

    /// Sets one of the project's texts, as an edit.
    void Edit(QString& text, const QString& newText);
    /// Something that the project's file holds has been changed by the user.
    void NoteEdit();
    /// Runs `change`, which only brings the project in line with its other files: that is no edit.
    void WithoutEdit(const std::function<void()>& change);
    /// Puts placeholders where the names of the files were.
    virtual void ClearFiles() = 0;

    /// Edited since it was last written.
    bool dirty_ = false;

private:
    void Become(const QString& name, bool replaced);

    const ProjectDirectory& projectDir_;
    QString placeholderName_;
    QString name_;
    bool open_ = false;
    /// Typed by the user, when `typed_`, or the placeholder of a blank project.
    std::optional<QString> shownWorkingDir_;
    bool typed_ = false;
    bool unsavedNames_ = false;
    /// Reading the same file again, which replaces nothing.
    bool readingAnew_ = false;
    OwnFiles own_;
};

}  // namespace lorven
