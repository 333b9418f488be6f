#include "editors/windows/input_editor.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {

bool ReadProjectInput(Workbench& bench, ProjectEditor::Slot slot, const QString& path,
                      const ReadMessages& messages, const std::function<void()>& read) {
    const bool wasRead = bench.Desk().Attempt([&] {
        if (FileSize(path).value_or(0) == 0) {
            throw Error(QString(messages.Missing).arg(path));
        }
        FailWith(QString(messages.Unreadable).arg(path), read);
    });
    if (auto* project = bench.Find<ProjectEditor>(); project && !wasRead) {
        project->ResetToUntitled(slot);
    }
    return wasRead;
}

QString ProjectInputPath(const Workbench& bench, ProjectEditor::Slot slot) {
    const OpenProject project = CurrentProject(bench);
    return FullPath(project.WorkingDir, project.Files.*slot);
}

InputEditor::InputEditor(Workbench& bench, const Description& description)
    : ChildWindow(bench.Desk(), description.Heading, description.Size),
      bench_(bench),
      description_(description),
      fileName_(MakeTextBox(description.FileBoxName)) {}

void InputEditor::SetForm(QLayout* form) {
    QVBoxLayout* contents = Column({
        Row({MakeHeading(description_.Heading, description_.HeadingName), fileName_}),
        form,
        Row({MakeButton(description_.SaveName, "Save - Continue Editing", [this] { Save(); }),
             MakeButton(description_.SaveAndCloseName, "Save and Close",
                        [this] { SaveAndClose(); }),
             MakeButton("cmdClose", description_.CloseCaption, [this] { Close(); }), Stretch{},
             MakeHelpButton(description_.HelpTopic)}),
    });
    contents->setStretchFactor(form, 1);
    SetContents(contents);
}

void InputEditor::SaveAndClose() {
    Save();
    Unload();
}

QString InputEditor::NameProjectFile() {
    QString path = ProjectInputPath(bench_, Slot());
    setWindowTitle("lorv Editing: " + path);
    SetFileName(CurrentProject(bench_).Files.*Slot());
    return path;
}

void InputEditor::SetFileName(const QString& name) {
    fileName_->setText(name);
}

void InputEditor::OpenProjectFile(const ReadMessages& messages,
                                  const std::function<void(const QString& path)>& read) {
    if (const QString path = NameProjectFile(); !IsUntitled(path)) {
        ReadProjectInput(bench_, Slot(), path, messages, [&] { read(path); });
    }
}

QString InputEditor::FilePath() const {
    return FullPath(CurrentProject(bench_).WorkingDir, fileName_->text());
}

void InputEditor::PutFileIntoProject() {
    if (auto* project = bench_.Find<ProjectEditor>()) {
        project->SetFile(Slot(), StripWorkingDir(FilePath(), project->Project().WorkingDir));
    }
}

}  // namespace lorven
