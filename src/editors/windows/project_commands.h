#pragma once

#include "workbench/windows/workbench.h"

// Creating and opening the two kinds of project. A project that can't be opened leaves the open one
// as it was.
namespace lorven {

/// How the choice of a project ended.
enum class ProjectPickFlag {
    Opened,
    Refused,  ///< A file was chosen, and a message has said why it wasn't opened.
    Cancelled,
};

namespace fileio {

void NewLorvenProject(Workbench& bench);
void NewKzProject(Workbench& bench);

/// Show the project at `path` in its editor; they throw when it can't be read.
void OpenFilePrj(Workbench& bench, const QString& path);
void OpenFileLis(Workbench& bench, const QString& path);

/// Ask for a project and open it; they report their own failures.
ProjectPickFlag FileOpenProc(Workbench& bench);
ProjectPickFlag OpenKzProjectProc(Workbench& bench);

/// Closes both projects, and lets whatever shows their files go, after the project directory has
/// moved away from them: a project is saved, edited and run in the project directory.
void PutAwayProjects(Workbench& bench);

/// Opens a .prj or a .lis, and nothing else.
void OpenProjectFromCommandLine(Workbench& bench, const QString& path);

}  // namespace fileio
}  // namespace lorven
