#include "editors/windows/file_requests.h"

#include "platform/os/files.h"

namespace lorven {

QString PickedInputName(Workbench& bench, const QString& path) {
    const std::optional<QString> name = bench.Directory.NameOf(path);
    if (!name) {
        bench.Prompt().Message(
            "Warning: All input files should be in the inputs subdirectory"
            " Unpredictable Results may occur - Exit and fix your directory structure");
    }
    return name.value_or(bench.Directory.Resolve(path));
}

FileRequest ProjectRequest(const Workbench& bench, const QString& extension,
                           const QString& proposal) {
    return {.Folder = bench.ProjectDir(),
            .FileName = proposal,
            .Filter = QString("(Project Files) *.%1 | *.%1").arg(extension)};
}

FileRequest FileTypeRequest(const QString& folder, const QString& pattern) {
    return {.Folder = folder, .Filter = QString("(File Type: %1) | %1").arg(pattern)};
}

FileRequest KzInputRequest(const Workbench& bench) {
    return {.Folder = bench.ProjectPath("inputs"),
            .FileName = bench.ProjectPath(bench.Kz.Files().Inp),
            .Filter = "(KZ Input Files) *.inp | *.inp"};
}

std::optional<QString> fileio::FileSave(Prompts& prompts, const QString& folder,
                                        const QString& name, const QString& extension) {
    SetCurrentFolder(folder);
    std::optional<QString> path =
        prompts.SaveFile({folder, name, QString("(Output Files) *.%1 | *.%1").arg(extension)});
    if (path && path->isEmpty()) {
        prompts.Message("FileSave: Cancelling Save! File Name not specified.");
    }
    return path;
}

}  // namespace lorven
