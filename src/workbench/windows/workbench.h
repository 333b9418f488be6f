#pragma once

#include "engine/windows/batch_runner.h"
#include "platform/ui/child_window.h"
#include "project/project_model.h"
#include "workbench/configuration.h"
#include "workbench/kz_project.h"
#include "workbench/strip_project.h"
#include "workbench/windows/main_window.h"
#include "workbench/workbench_state.h"

namespace lorven {

/// Owns everything that lasts as long as the program, and is passed to whoever needs any of it.
class Workbench : public QObject {
    Q_OBJECT

public:
    /// The configuration and the help lie in `programFolder`, and `startFolder` is the one in
    /// which the program was started.
    Workbench(QString programFolder, Prompts& prompts, QString startFolder);

    AppConfig ConfigValues;
    const ProjectDirectory Directory;
    StripProject Strip{Directory};
    KzProject Kz{Directory};
    ProjectModel Model;
    WorkbenchState State;

    const QString& ProgramFolder() const { return programFolder_; }
    /// The full path of the project directory, wherever the current folder is.
    QString ProjectDir() const { return Directory.Folder(); }
    /// The path of a name that is relative to the project directory.
    QString ProjectPath(const QString& name) const;

    MainWindow& Main() { return mainWindow_; }
    Desktop& Desk() const { return mainWindow_.Desk(); }
    Prompts& Prompt() const { return Desk().Prompt(); }
    BatchRunner& Batches() { return batches_; }

    /// Joins a menu item to its handler, which may throw.
    void OnMenu(const QString& name, std::function<void()> handler);
    void EnableMenu(const QString& name, bool enabled = true);
    /// Names the filter-strip project in the main window's caption by the file that it was just
    /// written to, for as long as it stays the project that is open.
    void NameStripInCaption();

    /// The Desktop's functions, for a window whose constructor takes the workbench first.
    template <class Window, class... Args>
    Window& Show(Args&&... args) {
        return Desk().Show<Window>(*this, std::forward<Args>(args)...);
    }
    template <class Window, class... Args>
    Window& Load(Args&&... args) {
        return Desk().Load<Window>(*this, std::forward<Args>(args)...);
    }
    template <class Window, class... Args>
    Window& LoadHidden(Args&&... args) {
        return Desk().LoadHidden<Window>(*this, std::forward<Args>(args)...);
    }
    template <class Window>
    Window* Find() const {
        return Desk().Find<Window>();
    }
    template <class Window>
    void Hide() const {
        Desk().Hide(Window::kName);
    }
    template <class Window>
    void Unload() const {
        Desk().Unload(Window::kName);
    }

signals:
    /// Another analysis is about to be set up, and the windows of the previous one are to go.
    void AnalysisEnded();
    /// The project directory has moved: a name that a window holds would now lead to another
    /// project's files.
    void ProjectDirectoryMoved();

private:
    /// The one place that sets the main window's caption, from the open filter-strip project.
    void ShowCaption();
    /// Has the project follow the file that holds what it holds: see ReadChangedProject.
    void FollowProjectFile(OpenProject& project, ShownFiles& file);
    /// A project whose file someone else has written is read anew, and its editor shows what the
    /// file holds now, unless the user has typed into it since it was read or saved: that waits
    /// for its save, which asks before it writes over the file.
    static void ReadChangedProject(OpenProject& project, ShownFiles& file);

    QString programFolder_;
    MainWindow mainWindow_;
    BatchRunner batches_{mainWindow_.Desk()};
    // They are looked at before any window, so that what shows a project's names draws the names
    // that the project has read anew.
    ShownFiles stripFile_{mainWindow_.Desk(), this,
                          [this] { ReadChangedProject(Strip, stripFile_); }};
    ShownFiles kzFile_{mainWindow_.Desk(), this, [this] { ReadChangedProject(Kz, kzFile_); }};
    /// The project that the caption names.
    std::optional<ProjectIdentity> captionProject_;
};

}  // namespace lorven
