#pragma once

#include "editors/windows/project_window.h"

namespace lorven {

/// Shows the open filter-strip project, and leads to its input editors and to its run.
class ProjectEditor : public ProjectWindow {
public:
    static constexpr const char* kName = "frmEditPrj";

    explicit ProjectEditor(Workbench& bench);

    /// Reads the overland-flow file, whose flag decides whether water quality is on. Without a
    /// file that can be read, the tick stays.
    void TakeWaterQualityFromIkw();

private:
    void AddHeaderRows(QGridLayout* grid);
    void AddInputRows(QGridLayout* grid);
    void AddOutputRows(QGridLayout* grid);
    void AddWaterQualityRow(QGridLayout* grid, const QList<QWidget*>& controls);

    QPushButton* MakeBrowseButton(const QString& name, StripProject::Slot slot);
    void BrowseInputFile(StripProject::Slot slot);
    void GraphBalances();

    void ShowWaterQualityControls();
    void SelectWaterQualityOption();
    void EditWaterQuality();

    StripProject& project_;
    QCheckBox* waterQuality_ = MakeCheckBox("chkWQ", "Include Water Quality?");
    QComboBox* wqList_ = Named("cboWQList", new QComboBox);
    QList<QWidget*> wqControls_;
    /// The entry of the option list on which "Edit" acts; -1 for none.
    int wqListIndex_ = -1;
};

}  // namespace lorven
