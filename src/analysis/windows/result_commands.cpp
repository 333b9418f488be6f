/*
 * Asks the user for files in the project's output folder, either to choose results to read back or
 * to place a report. A cancelled pick ends in a message and an empty return, but a cancelled
 * report ends in an exception. A report follows a fixed order: clear the viewer, ask, compare the
 * path with the sources, write, stamp and show.
 */
#include "analysis/windows/result_commands.h"

#include "editors/windows/file_requests.h"
#include "editors/windows/viewers.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven {

std::optional<QString> PickResultFile(const Workbench& bench, const QString& filter,
                                      const QString& noNameMessage) {
    const std::optional<QString> path =
        bench.Prompt().OpenFile({.Folder = bench.ProjectPath("output"), .Filter = filter});
    if (!path || path->isEmpty()) {
        bench.Prompt().Message(path ? noNameMessage : "Try again - Input was Canceled");
        return std::nullopt;
    }
    return path;
}

QString WriteReport(Workbench& bench, const QString& proposedName, const QStringList& fileLines,
                    const QStringList& viewerLines, const FileStamps& madeFrom) {
    // Cleared before anything below can fail, so that a throw doesn't leave the previous report on
    // view.
    bench.Load<GeneralViewer>().SetReport({}, {});
    const std::optional<QString> path =
        fileio::FileSave(bench.Prompt(), bench.ProjectPath("output"), proposedName, "out");
    if (!path || path->isEmpty()) {
        throw Error("Bad filename -> " + path.value_or(proposedName));
    }
    // The user was asked only whether to replace a file of that name.
    for (const FileStamp& results : madeFrom) {
        if (SameFile(*path, results.Path())) {
            throw Error(
                "The report would be written over the results that it is drawn from. "
                "Nothing was written: choose another file for the report.",
                *path);
        }
    }
    WriteLines(*path, fileLines);
    // Stamped after the write, since an earlier stamp would describe the file that was replaced.
    FileStamps shown = StampFiles({*path});
    shown.insert(shown.end(), madeFrom.begin(), madeFrom.end());
    bench.Show<GeneralViewer>().SetReport(*path, viewerLines, std::move(shown));
    return *path;
}

}  // namespace lorven
