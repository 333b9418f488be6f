/*
 * Keeps a project editor's boxes and its open project in step both ways: typed text goes to the
 * project at once, and a change in the project refills the boxes. Loading the window opens a blank
 * project if none is open, and unloading it closes the project. Corrections to a typed name wait
 * until its box loses the focus.
 */
#include "editors/windows/project_window.h"

namespace lorven {

ProjectWindow::ProjectWindow(Workbench& bench, OpenProject& project, const Description& description)
    : ChildWindow(bench.Desk(), description.Caption, description.Size),
      bench_(bench),
      project_(project),
      description_(description) {
    // A project that is already open is kept, and the window shows it as it stands.
    if (!project.IsOpen()) {
        project.OpenBlank(description.BlankWorkingDir);
    }
    connect(&project, &OpenProject::Renamed, this, [this] { ShowNameInCaption(project_.Name()); });
}

void ProjectWindow::Announce(const QString& projectName) {
    ShowNameInCaption(projectName);
    project_.ShowProjectDirectory();
}

QLineEdit* ProjectWindow::MakeWorkingDirBox(const QString& name) {
    return MakeProjectBox(
        name, [this] { return project_.ShownWorkingDir(); },
        [this](const QString& text) { project_.SetWorkingDir(text); });
}

QLineEdit* ProjectWindow::MakeNameBox(const QString& name) {
    QLineEdit* box = MakeProjectBox(
        name, [this] { return project_.Name(); },
        [this](const QString& text) { project_.SetName(text); });
    OnLostFocus(box, [this, box] {
        // A quoted name, or a full path into the project directory, is the name of a file in it.
        if (const QString typed = bench_.Directory.NameFor(box->text()); typed != box->text()) {
            project_.SetName(typed);
        }
        // Reads the name back from the project, so the caption gets the corrected one.
        ShowNameInCaption(project_.Name());
        project_.NameOutputs();
    });
    return box;
}

void ProjectWindow::OnUnload() {
    project_.Close();
    bench_.EnableMenu(description_.SaveAsItem, false);
}

QLineEdit* ProjectWindow::MakeProjectBox(const QString& name, const std::function<QString()>& shown,
                                         const std::function<void(const QString&)>& take) {
    QLineEdit* box = MakeTextBox(name, shown());
    // textEdited reports typing but not setText, so refilling the box below doesn't send its text
    // back to the project.
    connect(box, &QLineEdit::textEdited, this, take);
    connect(&project_, &OpenProject::Changed, box, [box, shown] {
        // Setting the same text would move the cursor away from where the user types.
        if (const QString text = shown(); text != box->text()) {
            box->setText(text);
        }
    });
    return box;
}

void ProjectWindow::ShowNameInCaption(const QString& projectName) {
    setWindowTitle(description_.Caption + (": " + projectName));
}

}  // namespace lorven
