/*
 * Runs the models in a console, either for an open project or for project files picked from disk.
 * An open project has to pass several steps, and one that fails keeps the console from starting:
 * it must be named and saved, and a source-area project must also have an input that can be read.
 * Runs from disk save nothing and go straight from the picked path to the launch file. Both routes
 * meet in StartConsole.
 */
#include "editors/windows/launchers.h"

#include <tuple>

#include "editors/windows/file_requests.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/project_saving.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/ui/console_window.h"
#include "project/text_file.h"

namespace lorven::Misc1 {
namespace {

// The callback keeps a reference to the desktop, which must therefore outlive the console's use of
// it.
void StartConsole(Workbench& bench, const QString& commandFile) {
    ConsoleWindow::Start(&bench.Main(), commandFile, SplitPath(commandFile).Directory,
                         [&desktop = bench.Desk()] { desktop.LookAtShownFiles(); });
}

/// A project is saved and run in one folder, its working directory.
void StartCurrentProject(Workbench& bench, ExternalModel model, const OpenProject& project) {
    StartConsole(bench, WriteLaunchFile(model, project.WorkingDir(), project.Name()));
}

void RequireCurrentProject(const OpenProject& project, QWidget* editor) {
    if (project.IsNamed()) {
        return;
    }
    // Hidden before the throw, as nothing after it would run.
    if (editor) {
        editor->hide();
    }
    throw Error("There is no Current Project - Open an Existing One or Run one From Disk");
}

/// False, after a message and with the input editor open, when the model would find no input.
bool HasReadableKzInput(Workbench& bench) {
    const QString name = bench.Kz.Files().Inp;
    // A scratch copy, so that the check doesn't replace the values in the project model.
    SourceAreaParams values;
    // The model reads the file itself, whole or not.
    if (bench.Desk().Attempt([&] {
            // Only a throw counts as unreadable. The returned warning, which is marked
            // [[nodiscard]], is dropped on purpose.
            std::ignore = fileio::OpenFileKZ(FullPath(bench.Kz.WorkingDir(), name), values);
        })) {
        return true;
    }
    bench.LoadHidden<KzInputEditor>().ShowUnread(name);
    return false;
}

FileRequest RequestFor(const Workbench& bench, ExternalModel model) {
    return model == ExternalModel::Lorv ? ProjectRequest(bench, "prj", "*.prj")
                                        : ProjectRequest(bench, "lis");
}

}  // namespace

void RunLorvCurrentProject(Workbench& bench, QWidget* editor) {
    RequireCurrentProject(bench.Strip, editor);
    if (fileio::SaveFilePrjForRun(bench)) {
        StartCurrentProject(bench, ExternalModel::Lorv, bench.Strip);
    }
}

void RunKzCurrentProject(Workbench& bench, QWidget* editor) {
    // Stays false when the save throws. Attempt catches that failure, so the check for a named
    // project still runs and can hide the editor.
    bool saved = false;
    bench.Desk().Attempt([&] { saved = fileio::SaveFileLisForRun(bench); });
    RequireCurrentProject(bench.Kz, editor);
    if (saved && HasReadableKzInput(bench)) {
        StartCurrentProject(bench, ExternalModel::Kz, bench.Kz);
    }
}

void RunProjectFromDisk(Workbench& bench, ExternalModel model) {
    if (const auto path =
            bench.Prompt().OpenFileUpTo(kMaxPickedFileBytes, RequestFor(bench, model))) {
        const auto [folder, name] = SplitPath(*path);
        StartConsole(bench, WriteLaunchFile(model, folder, name));
    }
}

void RunBatchFromDisk(Workbench& bench, ExternalModel model) {
    const QStringList paths =
        bench.Prompt().OpenFiles(RequestFor(bench, model)).value_or(QStringList());
    // Covers a cancelled prompt as well as an empty list: value(0) gives an empty string when
    // there is no first element.
    if (!paths.value(0).isEmpty()) {
        StartConsole(bench, WriteBatchLaunchFile(model, paths));
    }
}

}  // namespace lorven::Misc1
