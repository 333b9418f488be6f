#pragma once

#include "editors/windows/field_form.h"
#include "editors/windows/project_editor.h"

namespace lorven {

/// What the user is told about an input file that can't be read; %1 stands for its path.
struct ReadMessages {
    const char* Missing;
    const char* Unreadable;
};

/// Reads an input file of the filter-strip project. A file that is missing, empty or damaged is
/// reported, the project's name for it is reset to "Untitled", and the result is false.
bool ReadProjectInput(Workbench& bench, ProjectEditor::Slot slot, const QString& path,
                      const ReadMessages& messages, const std::function<void()>& read);

/// The full path of one of the project's files.
QString ProjectInputPath(const Workbench& bench, ProjectEditor::Slot slot);

/// The frame that the editors of the filter-strip inputs share: the file's name above, the form in
/// the middle, and the buttons to save and close below.
class InputEditor : public ChildWindow {
protected:
    struct Description {
        ProjectEditor::Slot Slot;
        QSize Size;
        int HelpTopic;
        const char* Heading;
        const char* HeadingName;
        const char* FileBoxName;
        const char* SaveName;
        const char* SaveAndCloseName;
        const char* CloseCaption = "Close";
    };

    InputEditor(Workbench& bench, const Description& description);

    void SetForm(QLayout* form);

    /// Copies the form into the project model and writes the file; throws when it can't.
    virtual void Save() = 0;
    virtual void SaveAndClose();
    virtual void Close() { hide(); }

    /// Names the project's file in the caption and the file box, and returns its path.
    QString NameProjectFile();
    void SetFileName(const QString& name);
    /// Reads the project's file with `read`, unless it is still "Untitled".
    void OpenProjectFile(const ReadMessages& messages,
                         const std::function<void(const QString& path)>& read);

    /// The path of the file that the file box names.
    QString FilePath() const;
    /// Makes the file that was just saved the project's.
    void PutFileIntoProject();

    Workbench& Bench() const { return bench_; }
    ProjectModel& Model() const { return bench_.Model; }
    ProjectEditor::Slot Slot() const { return description_.Slot; }

private:
    Workbench& bench_;
    Description description_;
    QLineEdit* fileName_;
};

}  // namespace lorven
