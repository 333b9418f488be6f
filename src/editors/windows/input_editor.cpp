#include "editors/windows/input_editor.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {

InputRead ReadProjectInput(Workbench& bench, StripProject::Slot slot, const ReadMessages& messages,
                           const std::function<void(const QString& path)>& read) {
    StripProject& project = bench.Strip;
    const QString path = project.ShownPath(slot);
    // The "Untitled" of an unread input only holds its place: a file of that name is another's.
    if (project.IsUnread(slot) || (IsUntitled(path) && !FileExists(path))) {
        return InputRead::NoFile;
    }
    const bool wasRead = bench.Desk().Attempt([&] {
        if (FileSize(path).value_or(0) == 0) {
            throw Error(QString(messages.Missing).arg(path));
        }
        try {
            read(path);
        } catch (const Error& error) {
            // The file was read but is damaged: its line tells the user more than "can't open".
            if (error.Line() > 0) {
                throw;
            }
            throw Error(QString(messages.Unreadable).arg(path));
        }
    });
    if (!wasRead) {
        project.MarkUnread(slot);
    }
    return wasRead ? InputRead::Done : InputRead::Failed;
}

InputEditor::InputEditor(Workbench& bench, const Description& description)
    : ChildWindow(bench.Desk(), description.Heading, description.Size),
      bench_(bench),
      description_(description),
      fileName_(MakeTextBox(description.FileBoxName)) {
    connect(&bench.Strip, &OpenProject::Replaced, this, &QWidget::hide);
}

void InputEditor::SetForm(QLayout* form) {
    QVBoxLayout* contents = Column({
        Row({MakeHeading(description_.Heading, description_.HeadingName), fileName_}),
        form,
        Row({MakeButton(description_.SaveName, "Save - Continue Editing", [this] { Save(); }),
             MakeButton(description_.SaveAndCloseName, "Save and Close",
                        [this] { SaveAndClose(); }),
             MakeCloseButton("cmdClose", description_.CloseCaption, [this] { Close(); }), Stretch{},
             MakeHelpButton(description_.HelpTopic)}),
    });
    contents->setStretchFactor(form, 1);
    SetContents(contents);
}

void InputEditor::Open() {
    ReadIntoForm();
    NoteShownValues();
}

bool InputEditor::ShowsProjectFile() const {
    return SameFile(bench_.Directory.PathOf(givenName_), Project().ShownPath(Slot()));
}

bool InputEditor::Save() {
    CheckForm();
    const QString name = fileName_->text();
    Project().RequireWorkingDirHeld();
    const QString path = bench_.Directory.PathOf(name);
    if (!MayReplace(path, own_)) {
        return false;
    }
    Write(path);
    own_.NoteWritten(path);
    NameInCaption(path);
    FollowOwnFile(StampFiles({path}));
    // A chart drawn from the form shows what the file holds now.
    NoteOwnWrite();
    NoteShownValues();
    if (Project().IsOpen()) {
        PutFileIntoProject(name == givenName_ ? name : bench_.Directory.NameFor(name));
    }
    // Saved under a new name that the project has taken, the form stands for that file now, and a
    // run saves it there rather than put the editor away as one of a file given up.
    if (SameFile(path, Project().ShownPath(Slot()))) {
        givenName_ = Project().ShownName(Slot());
    }
    return true;
}

void InputEditor::SaveAndClose() {
    if (Save()) {
        Unload();
    }
}

void InputEditor::NameProjectFile() {
    DisownFile();
    NameInCaption(Project().ShownPath(Slot()));
    SetFileName(Project().ShownName(Slot()));
}

void InputEditor::NameInCaption(const QString& path) {
    setWindowTitle("lorv Editing: " + path);
}

void InputEditor::SetFileName(const QString& name) {
    givenName_ = name;
    fileName_->setText(name);
}

void InputEditor::OpenProjectFile(const std::function<InputRead()>& read) {
    NameProjectFile();
    const QString path = Project().ShownPath(Slot());
    FileStamp before(path);
    if (read() == InputRead::Done) {
        own_.NoteRead(before);
        FollowOwnFile({before});
    } else {
        FollowFiles({});
    }
}

void InputEditor::FollowOwnFile(FileStamps file) {
    // A model or another window has written the file: what the form holds is no longer in it.
    FollowEditedFile(std::move(file), [this] { Close(); });
}

void InputEditor::OpenProjectFile(const ReadMessages& messages,
                                  const std::function<void(const QString& path)>& read) {
    OpenProjectFile([&] { return ReadProjectInput(bench_, Slot(), messages, read); });
}

}  // namespace lorven
