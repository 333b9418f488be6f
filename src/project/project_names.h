#pragma once

#include <optional>

#include "project/project_files.h"

// The rules by which a project's file names are made and understood.
namespace lorven {

/// True for a name that a new project is given, whose file needn't exist yet. Only the file's own
/// name counts.
bool IsUntitled(const QString& path);

/// False for a placeholder such as "*.prj", which stands for no project at all.
bool NamesProject(const QString& projectName);

/// The text after the first "." of the file's name; a name without one is its own extension.
QString ProjectExtension(const QString& path);

/// The files of a new project whose file is called `projectName`: "a.prj" gives "inputs\a.ikw",
/// "output\a.osp" and so on.
ProjectFileList FilesNamedAfterPrj(const QString& projectName);
KzProjectFileList FilesNamedAfterLis(const QString& projectName);

/// The name with everything from the first "." of the file's own name replaced by `extension`;
/// nothing when there is no ".".
std::optional<QString> WithExtension(const QString& name, const QString& extension);

}  // namespace lorven
