#pragma once

#include <QObject>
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
    bool IsOpen() const { return workingDir_.has_value(); }
    /// False for a closed or a blank project, whose name is a placeholder such as "*.prj".
    bool IsNamed() const;

    const QString& Name() const { return name_; }
    /// The full path of the folder that the names of the project's files are relative to; while
    /// closed, the project directory.
    QString WorkingDir() const { return projectDir_.Resolve(ShownWorkingDir()); }
    /// The working directory as the editor shows it and the user typed it, such as ".\".
    const QString& ShownWorkingDir() const {
        return workingDir_ ? *workingDir_ : projectDir_.Setting();
    }
    /// Where Save writes: into the project directory, wherever the project came from.
    QString SavePath() const;
    const OwnFiles& Own() const { return own_; }

    ProjectIdentity Identity() const { return {name_, own_.Latest(), WorkingDir()}; }
    bool Is(const ProjectIdentity& identity) const;

    void SetName(const QString& name);
    /// Sets the name chosen for a Save As, which the editor's caption follows.
    void Rename(const QString& name);
    /// Opens a closed project as a blank one.
    void SetWorkingDir(const QString& folder);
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
    /// Puts placeholders where the names of the files were.
    virtual void ClearFiles() = 0;

    /// Edited since it was last written.
    bool dirty_ = false;

private:
    void Become(const QString& name, bool replaced);

    const ProjectDirectory& projectDir_;
    QString placeholderName_;
    QString name_;
    std::optional<QString> workingDir_;
    OwnFiles own_;
};

}  // namespace lorven
