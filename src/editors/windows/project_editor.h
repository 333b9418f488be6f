#pragma once

#include "editors/windows/file_name_boxes.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The filter-strip project as its editor shows it.
struct OpenProject {
    QString WorkingDir;
    QString Name = "*.prj";
    ProjectFileList Files;
    bool WaterQuality = false;
};

/// Opens nothing. Without an editor there is no name, and the project directory is the working
/// directory.
OpenProject CurrentProject(const Workbench& bench);

/// Assembles the filter-strip project. Between opening and saving, the names of the project's
/// files live only in the boxes of this window.
class ProjectEditor : public ChildWindow {
public:
    static constexpr const char* kName = "frmEditPrj";
    using Slot = FileNameBoxes<ProjectFileList>::Slot;

    explicit ProjectEditor(Workbench& bench);

    OpenProject Project() const;

    /// Sets the caption and the working directory for the project of that name.
    void Announce(const QString& projectName);
    /// Makes the project directory the working directory.
    void ResetWorkingDir();
    void SetProjectName(const QString& projectName);
    /// Fills the boxes but those of water quality.
    void SetFiles(const ProjectFileList& files);
    void SetFile(Slot slot, const QString& name);
    /// After its file proved unreadable, an input gets the name that a new project has for it.
    void ResetToUntitled(Slot slot);

    void SetWaterQuality(bool on);
    /// Reads the overland-flow file, whose flag decides whether water quality is on.
    void TakeWaterQualityFromIkw();

protected:
    void OnUnload() override;

private:
    void AddHeaderRows(QGridLayout* grid);
    void AddInputRows(QGridLayout* grid);
    void AddOutputRows(QGridLayout* grid);
    void AddWaterQualityRow(QGridLayout* grid, const QList<QWidget*>& controls);

    void SetOutputFiles(const ProjectFileList& files);
    void SetProjectOutputNames();
    void BrowseInputFile(Slot slot, const QString& pattern);
    void Save();
    void Run();

    void LoadIkwSilently();
    void ShowWaterQualityControls();
    void OnWaterQualityToggled();
    void DeriveWaterQualityNames();
    void SelectWaterQualityOption();
    void EditWaterQuality();

    Workbench& bench_;
    QLineEdit* workingDir_ = MakeTextBox("txtWorkingDir", kCurrentFolder);
    QLineEdit* name_ = MakeTextBox("txtProjName", OpenProject().Name);
    FileNameBoxes<ProjectFileList> files_;
    QCheckBox* waterQuality_ = MakeCheckBox("chkWQ", "Include Water Quality?");
    QComboBox* wqList_ = Named("cboWQList", new QComboBox);
    QList<QWidget*> wqControls_;
    /// The entry of the option list on which "Edit" acts; -1 for none.
    int wqListIndex_ = -1;
};

}  // namespace lorven
