#pragma once

#include "editors/windows/field_form.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// What the user is told about an input file that can't be read; %1 stands for its path.
struct ReadMessages {
    const char* Missing;
    const char* Unreadable;
};

enum class InputRead {
    Done,
    NoFile,  ///< The input is "Untitled" and has no file yet, or it is still unread.
    Failed,  ///< The file is missing, empty or damaged. The user was told, and the input is unread.
};

/// Reads one input of the filter-strip project with `read`, which is given its path.
InputRead ReadProjectInput(Workbench& bench, StripProject::Slot slot, const ReadMessages& messages,
                           const std::function<void(const QString& path)>& read);

/// The frame that the editors of the filter-strip inputs share: the file's name above, the form in
/// the middle, and the buttons to save and close below. An editor is put away when another project
/// is opened.
class InputEditor : public ChildWindow {
public:
    /// Reads the project's file and fills the form. Without a file that can be read, the form shows
    /// what the project model holds.
    void Open();

    /// Whether the editor shows the file that the project names now, and not one that the project
    /// has since given up for another.
    bool ShowsProjectFile() const;
    /// Saves what the editor shows, as its Save button does, and makes its file the project's.
    /// False when the user keeps a file that is in the way, or one written since the editor read
    /// it; throws when the form can't be written.
    bool SaveShownForm() { return Save(); }
    /// Hides the editor, as its Close button does.
    void PutAway() { Close(); }

protected:
    struct Description {
        StripProject::Slot Slot;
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

    /// What Open does in each editor.
    virtual void ReadIntoForm() = 0;

    void SetForm(QLayout* form);

    /// Throws, naming the box, when the form holds what its file can't take. Nothing is written
    /// then.
    virtual void CheckForm() const {}
    /// Copies the form into the project model and writes that to `path`; throws when it can't.
    virtual void Write(const QString& path) = 0;
    /// Makes the file that was just saved the project's.
    virtual void PutFileIntoProject(const QString& name) { Project().SetFile(Slot(), name); }
    /// False when the user keeps a file that is in the way.
    bool Save();
    virtual void SaveAndClose();
    virtual void Close() { hide(); }

    /// Names the project's file in the caption and the file box. It isn't the editor's own yet.
    void NameProjectFile();
    void SetFileName(const QString& name);
    /// Names the project's file and has it read.
    void OpenProjectFile(const std::function<InputRead()>& read);
    void OpenProjectFile(const ReadMessages& messages,
                         const std::function<void(const QString& path)>& read);
    /// The form holds only a part of the file that was read, so saving over it needs a question.
    void DisownFile() { own_ = {}; }
    /// Puts the editor away once its file has been written by someone else.
    void FollowOwnFile(FileStamps file);

    Workbench& Bench() const { return bench_; }
    ProjectModel& Model() const { return bench_.Model; }
    StripProject& Project() const { return bench_.Strip; }
    StripProject::Slot Slot() const { return description_.Slot; }

private:
    /// The one place that sets the caption: it names the file that the form stands for.
    void NameInCaption(const QString& path);

    Workbench& bench_;
    Description description_;
    QLineEdit* fileName_;
    /// The name of the file that the form stands for: what the file box was filled with, or the
    /// name under which the project took the file that the form was saved to.
    QString givenName_;
    OwnFiles own_;
};

}  // namespace lorven
