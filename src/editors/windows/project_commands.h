#pragma once

#include "workbench/windows/workbench.h"

// Creating, opening and saving the two kinds of project. Opening reports its own failures and
// leaves the editor as it was; saving throws, so that whatever was to follow doesn't happen.
namespace lorven {

/// How the choice of a project ended.
enum class ProjectPickFlag {
    Opened,
    Refused,  ///< A file was chosen, and a message has said why it wasn't opened.
    Cancelled,
};

/// The name under which a project refers to a file that the user picked: relative to the project
/// directory or, after a warning, its full path.
QString PickedInputName(Workbench& bench, const QString& path);

/// The dialog for a project file with that extension.
FileRequest ProjectRequest(const Workbench& bench, const QString& extension,
                           const QString& proposal = {});

/// The dialog of a "Browse" button, for the files that match a pattern such as "*.iso".
FileRequest FileTypeRequest(const QString& folder, const QString& pattern);

namespace fileio {

void NewLorvenProject(Workbench& bench);
/// Asks for a filter-strip project, unless the last one is to be re-opened.
ProjectPickFlag FileOpenProc(Workbench& bench);
void SaveFilePrj(Workbench& bench);
void SaveFilePrjAs(Workbench& bench);

void NewKzProject(Workbench& bench);
/// Asks for a source-area project, unless the last one is to be re-opened.
ProjectPickFlag OpenKzProjectProc(Workbench& bench);
void SaveFileLis(Workbench& bench);
void SaveFileLisAs(Workbench& bench);

/// Opens a .prj or a .lis, and nothing else.
void OpenProjectFromCommandLine(Workbench& bench, const QString& path);

/// Asks where a result or a report is to go, and proposes `name` in `folder`. Gives nothing
/// after a cancel, and an empty name, about which it has told the user, when none was entered.
std::optional<QString> FileSave(Prompts& prompts, const QString& folder, const QString& name,
                                const QString& extension);

}  // namespace fileio
}  // namespace lorven
