#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// One file of a project, as its editor shows it.
template <class FileList>
struct FileRow {
    QString FileList::*Slot;
    const char* Label;
    const char* BoxName;
};

/// What the two project editors share: boxes that are kept in step with an open project, which is
/// open for as long as its editor is loaded.
class ProjectWindow : public ChildWindow {
public:
    /// Sets the caption for the project of that name, and makes the project directory the working
    /// directory.
    void Announce(const QString& projectName);
    bool Shows(const OpenProject& project) const { return &project == &project_; }

protected:
    struct Description {
        const char* Caption;
        QSize Size;
        const char* BlankWorkingDir;  ///< What the box holds until there is a project.
        const char* SaveAsItem;       ///< The menu item that is disabled when the project closes.
    };

    ProjectWindow(Workbench& bench, OpenProject& project, const Description& description);

    QLineEdit* MakeWorkingDirBox(const QString& name);
    /// Leaving this box gives the project the typed name as the project directory knows it, as
    /// a file box does, and names the outputs after it.
    QLineEdit* MakeNameBox(const QString& name);

    /// Leaving this box gives the project the typed file by the name that the project directory
    /// knows it by: a full or quoted path of a file inside it becomes a relative name.
    template <class Project, class FileList>
    QLineEdit* MakeFileBox(Project& project, const FileRow<FileList>& row) {
        QLineEdit* box = MakeProjectBox(
            row.BoxName, [&project, slot = row.Slot] { return project.ShownName(slot); },
            [&project, slot = row.Slot](const QString& text) { project.SetFile(slot, text); });
        OnLostFocus(box, [this, box, &project, slot = row.Slot] {
            if (const QString name = bench_.Directory.NameFor(box->text()); name != box->text()) {
                project.SetFile(slot, name);
            }
        });
        return box;
    }

    Workbench& Bench() const { return bench_; }

    void OnUnload() override;

private:
    QLineEdit* MakeProjectBox(const QString& name, const std::function<QString()>& shown,
                              const std::function<void(const QString&)>& take);
    void ShowNameInCaption(const QString& projectName);

    Workbench& bench_;
    OpenProject& project_;
    Description description_;
};

}  // namespace lorven
