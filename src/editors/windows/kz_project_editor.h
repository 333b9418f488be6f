#pragma once

#include "editors/windows/file_name_boxes.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The source-area project as its editor shows it.
struct OpenKzProject {
    QString WorkingDir;
    QString Name = "*.lis";
    KzProjectFileList Files;
};

/// Opens nothing. Without an editor there is no name, and the project directory is the working
/// directory.
OpenKzProject CurrentKzProject(const Workbench& bench);

/// Assembles the source-area project. Every change to it sets KzProjectDirty.
class KzProjectEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditKZPrj";

    explicit KzProjectEditor(Workbench& bench);

    OpenKzProject Project() const;

    /// Sets the caption and the working directory for the project of that name.
    void Announce(const QString& projectName);
    /// Shows a project as it was read, which is no change.
    void SetProject(const QString& projectName, const KzProjectFileList& files);
    void SetProjectName(const QString& projectName);
    void SetInputFile(const QString& name);

protected:
    void OnUnload() override;

private:
    QLayout* MakeActions();
    void SetOutputFiles(const KzProjectFileList& files);
    void SetKzProjectFileNames();
    void EditInput();
    void BrowseKzInput();

    Workbench& bench_;
    QLineEdit* workingDir_ = MakeTextBox("txtkzWorkingDir");
    QLineEdit* name_ = MakeTextBox("txtKZProjName", OpenKzProject().Name);
    FileNameBoxes<KzProjectFileList> files_;
};

}  // namespace lorven
