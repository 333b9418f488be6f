#include "workbench/windows/workbench.h"

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "workbench/version.h"

namespace lorven {

Workbench::Workbench(QString programFolder, Prompts& prompts, QString startFolder)
    : Directory(ConfigValues, std::move(startFolder)),
      programFolder_(std::move(programFolder)),
      mainWindow_(prompts, JoinPath(programFolder_, kHelpFileName)) {
    connect(&Strip, &OpenProject::Changed, this, &Workbench::ShowCaption);
    FollowProjectFile(Strip, stripFile_);
    FollowProjectFile(Kz, kzFile_);
}

QString Workbench::ProjectPath(const QString& name) const {
    return Directory.PathOf(name);
}

void Workbench::OnMenu(const QString& name, std::function<void()> handler) {
    QObject::connect(&mainWindow_.Action(name), &QAction::triggered, &mainWindow_,
                     [this, handler = std::move(handler)] { Desk().RunHandler(handler); });
}

void Workbench::EnableMenu(const QString& name, bool enabled) {
    mainWindow_.Action(name).setEnabled(enabled);
}

void Workbench::NameStripInCaption() {
    captionProject_ = Strip.Identity();
    ShowCaption();
}

void Workbench::ShowCaption() {
    // A project that another has replaced, that was closed, or that has been written elsewhere
    // since, is no longer the one that was saved; one opened again later is not named until it is
    // saved as well.
    if (captionProject_ && !(Strip.IsOpen() && Strip.Own().Include(captionProject_->Path))) {
        captionProject_.reset();
    }
    // While its name is typed over it isn't named, and it is again once the name is back.
    mainWindow_.setWindowTitle(
        captionProject_ && Strip.Is(*captionProject_)
            ? QString("%1 - %2").arg(kMainWindowName, WithHostSeparators(captionProject_->Path))
            : MainWindowCaption());
}

void Workbench::FollowProjectFile(OpenProject& project, ShownFiles& file) {
    connect(&project, &OpenProject::FileNoted, &file, [&project, &file] {
        const std::optional<FileStamp> stamp = project.Own().LatestStamp();
        file.Follow(stamp ? FileStamps{*stamp} : FileStamps{});
    });
}

void Workbench::ReadChangedProject(OpenProject& project, ShownFiles& file) {
    if (!project.IsOpen() || project.HoldsUnsavedNames()) {
        return;
    }
    const QString path = project.Own().Latest();
    const auto readAnew = [&project] {
        try {
            project.ReadAnew();
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    // An empty file names nothing: it is being written, or was emptied by mistake. Until the file
    // can be read, the editor shows what it showed, and its save asks.
    if (FileSize(path).value_or(0) == 0 || !readAnew()) {
        file.Follow(StampFiles({path}));
    }
}

}  // namespace lorven
