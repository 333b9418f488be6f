#include "editors/windows/project_commands.h"

#include "editors/windows/kz_input_editor.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_editor.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"
#include "workbench/version.h"

namespace lorven {

QString PickedInputName(Workbench& bench, const QString& path) {
    const std::optional<QString> name = bench.ProjectDir() == kCurrentFolder
                                            ? MakeInputsRelative(path)
                                            : NameInside(bench.ProjectDir(), path);
    if (!name) {
        bench.Prompt().Message(
            "Warning: All input files should be in the inputs subdirectory"
            " Unpredictable Results may occur - Exit and fix your directory structure");
    }
    return name.value_or(path);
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

namespace fileio {
namespace {

constexpr const char* kCantRead = "OpenFilePrj: Can't open file: ";
constexpr const char* kCantWrite = "SaveFilePrj: Can't open file: ";

/// The path of the project to open: the last one again, or the user's choice. Empty for none.
QString ChooseProject(Workbench& bench, const QString& extension, QString& lastPath) {
    SetCurrentFolder(bench.ProjectDir());
    if (bench.State.ReopenRequested) {
        return lastPath.isEmpty() ? QString() : bench.ProjectPath(BareFileName(lastPath));
    }
    const std::optional<QString> path = bench.Prompt().OpenFile(ProjectRequest(bench, extension));
    lastPath = path.value_or(lastPath);
    return path.value_or(QString());
}

ProjectPickFlag OpenOrReport(Workbench& bench, const QString& path,
                             const std::function<void()>& open) {
    if (path.isEmpty()) {
        return ProjectPickFlag::Cancelled;
    }
    return bench.Desk().Attempt(open) ? ProjectPickFlag::Opened : ProjectPickFlag::Refused;
}

void OpenFilePrj(Workbench& bench, const QString& path) {
    const QString name = BareFileName(path);
    ProjectFileList& files = bench.Model.ProjectFiles;
    const bool waterQuality = FailWith(kCantRead + name, [&] { return ReadPrjFile(path, files); });

    auto& editor = bench.Show<ProjectEditor>();
    editor.Announce(name);
    editor.SetProjectName(name);
    editor.SetFiles(files);
    if (waterQuality) {
        editor.SetWaterQuality(true);
        editor.SetFile(&ProjectFileList::Iwq, files.Iwq);
        editor.SetFile(&ProjectFileList::Owq, files.Owq);
    }
    bench.EnableMenu("mnuSaveAs");
    bench.EnableMenu("mnuExecCurrentProj");
}

void OpenFileLis(Workbench& bench, const QString& name) {
    const KzProjectFileList files =
        FailWith(kCantRead + name, [&] { return ReadLisFile(bench.ProjectPath(name)); });

    // Left open, another project's input would become this project's with the next run.
    if (auto* input = bench.Find<KzInputEditor>();
        input && TrimRight(input->FileName()) != TrimRight(files.Inp)) {
        input->hide();
    }
    auto& editor = bench.Show<KzProjectEditor>();
    editor.Announce(name);
    editor.SetProject(name, files);
    bench.EnableMenu("mnuKZExecCurrent");
    bench.EnableMenu("mnuSaveKZprj");
}

void RememberSavedNames(ProjectFileList& remembered, ProjectFileList saved) {
    saved.Iwq = remembered.Iwq;
    saved.Owq = remembered.Owq;
    remembered = std::move(saved);
}

void WriteLis(Workbench& bench, const QString& path, const QString& failure) {
    const OpenKzProject project = CurrentKzProject(bench);
    FailWith(failure + path, [&] { WriteLines(path, LisLines(project.Files)); });
    bench.Model.KzProjectFiles = project.Files;
    // A copy in another folder isn't the file that a run reads.
    if (SameFile(path, JoinPath(bench.ProjectDir(), project.Name))) {
        bench.State.KzProjectDirty = false;
    }
}

}  // namespace

void NewLorvenProject(Workbench& bench) {
    const QString name = "Untitled.prj";
    auto& editor = bench.Show<ProjectEditor>();
    editor.Announce(name);
    editor.SetProjectName(name);
    editor.SetFiles(FilesNamedAfterPrj(name));
    bench.State.IkwIsNew = true;
}

ProjectPickFlag FileOpenProc(Workbench& bench) {
    const QString path = ChooseProject(bench, "prj", bench.State.LastProjectPath);
    bench.State.ReopenRequested = false;
    return OpenOrReport(bench, path, [&] {
        if (ProjectExtension(path) != "prj") {
            bench.Load<ProjectEditor>().Announce(BareFileName(path));
            throw Error("FileOpenProc: Error: Pick a project file: *.prj");
        }
        OpenFilePrj(bench, path);
    });
}

void SaveFilePrj(Workbench& bench) {
    const OpenProject project = CurrentProject(bench);
    const QString path = JoinPath(bench.ProjectDir(), project.Name);
    QStringList lines = PrjLines(project.Files, project.WaterQuality);
    if (!project.WaterQuality) {
        lines << QString() << QString();
    }
    FailWith(kCantWrite + path, [&] { WriteLines(path, lines); });
    RememberSavedNames(bench.Model.ProjectFiles, project.Files);
}

void SaveFilePrjAs(Workbench& bench) {
    const OpenProject project = CurrentProject(bench);
    const QString path =
        bench.Prompt().SaveFile(ProjectRequest(bench, "prj", project.Name)).value_or(QString());
    if (path.isEmpty()) {
        return;
    }
    bench.Load<ProjectEditor>().SetProjectName(BareFileName(path));
    RememberSavedNames(bench.Model.ProjectFiles, project.Files);
    try {
        WriteLines(path, PrjLines(project.Files, project.WaterQuality));
        bench.Main().setWindowTitle(QString("%1 - %2").arg(kMainWindowName, path));
    } catch (const Error& error) {
        bench.Prompt().Message(error.Message(), MessageIcon::Warning);
    }
    bench.EnableMenu("mnuExecCurrentProj");
}

void NewKzProject(Workbench& bench) {
    const QString name = "Untitled.lis";
    const KzProjectFileList files = FilesNamedAfterLis(name);
    auto& input = bench.LoadHidden<KzInputEditor>();
    input.StartNewInput(files.Inp);
    input.hide();

    auto& editor = bench.Show<KzProjectEditor>();
    editor.Announce(name);
    editor.setWindowTitle("kz Project - " + name);
    editor.SetProject(name, files);
    bench.State.KzProjectDirty = true;
    bench.State.KzInputDirty = true;
    bench.EnableMenu("mnuKZExecCurrent");
}

ProjectPickFlag OpenKzProjectProc(Workbench& bench) {
    const QString path = ChooseProject(bench, "lis", bench.State.LastKzProjectPath);
    const ProjectPickFlag outcome = OpenOrReport(bench, path, [&] {
        if (ProjectExtension(path) != "lis") {
            bench.Load<KzProjectEditor>().Announce(BareFileName(path));
            throw Error("Error: Pick a project file: *.lis");
        }
        OpenFileLis(bench, BareFileName(path));
    });
    // After a re-open the request stands, for the filter-strip project that is opened next.
    bench.State.ReopenRequested &= outcome == ProjectPickFlag::Opened;
    return outcome;
}

void SaveFileLis(Workbench& bench) {
    WriteLis(bench, JoinPath(bench.ProjectDir(), CurrentKzProject(bench).Name), kCantWrite);
}

void SaveFileLisAs(Workbench& bench) {
    const QString proposal = JoinPath(bench.ProjectDir(), CurrentKzProject(bench).Name);
    const QString path =
        bench.Prompt().SaveFile(ProjectRequest(bench, "lis", proposal)).value_or(QString());
    if (!path.isEmpty()) {
        bench.Load<KzProjectEditor>().SetProjectName(BareFileName(path));
        WriteLis(bench, path, "SaveFilePrjAs: Can't open file: ");
    }
}

void OpenProjectFromCommandLine(Workbench& bench, const QString& path) {
    const QString name = BareFileName(path);
    if (name.contains(".prj")) {
        bench.Load<ProjectEditor>().SetSize(TwipsSize(8800, 6800));
        OpenFilePrj(bench, path);
    } else if (name.contains(".lis")) {
        bench.Load<KzProjectEditor>();
        OpenFileLis(bench, name);
    }
}

std::optional<QString> FileSave(Prompts& prompts, const QString& folder, const QString& name,
                                const QString& extension) {
    SetCurrentFolder(folder);
    std::optional<QString> path =
        prompts.SaveFile({folder, name, QString("(Output Files) *.%1 | *.%1").arg(extension)});
    if (path && path->isEmpty()) {
        prompts.Message("FileSave: Cancelling Save! File Name not specified.");
    }
    return path;
}

}  // namespace fileio
}  // namespace lorven
