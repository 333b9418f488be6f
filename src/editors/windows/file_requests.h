#pragma once

#include "workbench/windows/workbench.h"

// The file dialogs that several windows share.
namespace lorven {

/// The name under which a project refers to a file that the user picked: relative to the project
/// directory or, after a warning that it lies elsewhere, its full path.
QString PickedInputName(Workbench& bench, const QString& path);

/// The dialog for a project file with that extension.
FileRequest ProjectRequest(const Workbench& bench, const QString& extension,
                           const QString& proposal = {});

/// The dialog of a "Browse" button, for the files that match a pattern such as "*.iso".
FileRequest FileTypeRequest(const QString& folder, const QString& pattern);

/// The dialog for the input file of the source-area project.
FileRequest KzInputRequest(const Workbench& bench);

namespace fileio {

/// Asks where a result or a report is to go, and proposes `name` in `folder`. Gives nothing
/// after a cancel, and an empty name, about which it has told the user, when none was entered.
std::optional<QString> FileSave(Prompts& prompts, const QString& folder, const QString& name,
                                const QString& extension);

}  // namespace fileio
}  // namespace lorven
