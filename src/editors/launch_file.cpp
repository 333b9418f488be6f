#include "editors/launch_file.h"

#include "platform/os/command_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven {
namespace {

using namespace command_file;

QString LaunchFileIn(const QString& folder) {
    return JoinPath(folder, kCommandFileName);
}

QString ModelLine(ExternalModel model, const QString& folder, const QString& projectName) {
    return RunLine(JoinPath(folder, ProgramName(model)), TrimRight(projectName));
}

QString Write(const QString& folder, const QStringList& lines) {
    WriteLines(LaunchFileIn(folder), lines, WriteMode::Plain);
    return LaunchFileIn(folder);
}

}  // namespace

QString WriteLaunchFile(ExternalModel model, const QString& folder, const QString& projectName) {
    const QString full = WithHostSeparators(TrimRight(folder));
    return Write(full, {ChangeFolderLine(full), ModelLine(model, full, projectName), kPauseLine});
}

QString WriteBatchLaunchFile(ExternalModel model, const QStringList& projectPaths) {
    if (projectPaths.size() > kMaxBatchProjects) {
        throw Error(
            QString("A batch holds at most %1 projects, but %2 were chosen. Nothing was run.")
                .arg(kMaxBatchProjects)
                .arg(projectPaths.size()));
    }
    const QString folder = SplitPath(projectPaths.first()).Directory;
    QStringList lines;
    for (const QString& path : projectPaths) {
        const PathParts project = SplitPath(path);
        if (!SameFile(project.Directory, folder)) {
            throw Error("The projects of a batch must lie in one folder. Nothing was run.", path);
        }
        lines << ModelLine(model, folder, project.FileName);
    }
    lines << kPauseLine;

    if (projectPaths.size() > 1) {
        lines.prepend(ChangeFolderLine(folder));
        if (model == ExternalModel::Lorv) {
            lines << DeleteLine(LaunchFileIn(folder));
        }
    }
    return Write(folder, lines);
}

}  // namespace lorven
