// The water-quality controls of the project editor.

#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/project_editor.h"
#include "editors/windows/water_quality_editor.h"
#include "project/project_names.h"

namespace lorven {
namespace {

using Files = ProjectFileList;

/// The list has no entry for WaterQualityOption::None.
int ListIndexOf(WaterQualityOption option) {
    // Value 1 becomes index 0, so the list's entries have to keep the order of the enum.
    return static_cast<int>(option) - 1;
}

}  // namespace

void ProjectEditor::SetWaterQuality(bool on) {
    waterQuality_->setChecked(on);
}

// The file is loaded first, since the option tested here is the one that loading leaves in the
// model. None clears the tick; another option goes through ShowWaterQualityControls, which sets
// it.
void ProjectEditor::TakeWaterQualityFromIkw() {
    LoadIkwSilently();
    if (bench_.Model.OverlandFlow.WqOption == WaterQualityOption::None) {
        SetWaterQuality(false);
    } else {
        ShowWaterQualityControls();
    }
}

// Loads through the overland-flow editors and then puts them away, so the values are reached
// through the model.
void ProjectEditor::LoadIkwSilently() {
    fileio::OpenFileIkw(bench_);
    fileio::PutAwayIkwEditors(bench_);
}

void ProjectEditor::ShowWaterQualityControls() {
    const WaterQualityOption option = bench_.Model.OverlandFlow.WqOption;
    SetWaterQuality(true);
    if (option > WaterQualityOption::Pesticides) {
        DeriveWaterQualityNames();
    }
    // Taken from the option in the model, whereas OnWaterQualityToggled takes it from the text in
    // the list.
    wqListIndex_ = ListIndexOf(option);
}

void ProjectEditor::OnWaterQualityToggled() {
    const bool on = waterQuality_->isChecked();
    for (QWidget* control : wqControls_) {
        control->setVisible(on);
    }
    wqListIndex_ = on ? wqList_->findText(wqList_->currentText()) : -1;
    if (on) {
        DeriveWaterQualityNames();
    }
}

void ProjectEditor::DeriveWaterQualityNames() {
    // A project that was never saved has its names in the boxes only.
    const auto derive = [this](Slot from, Slot to, const QString& extension) {
        const QString shown =
            WithExtension(files_[from]->text(), extension).value_or("*." + extension);
        // The model's name is tried first, then the one in the box. If neither yields a name, the
        // pattern is used, such as "*.iwq".
        SetFile(to, WithExtension(bench_.Model.ProjectFiles.*from, extension).value_or(shown));
    };
    // The properties file is named after the runoff input, and the summary after the water and
    // sediment balances.
    derive(&Files::Iro, &Files::Iwq, "iwq");
    derive(&Files::Osm, &Files::Owq, "owq");
}

void ProjectEditor::SelectWaterQualityOption() {
    const int index = wqList_->findText(wqList_->currentText());
    // Text that matches no entry leaves both the index and the model's option as they were.
    if (index < 0) {
        Prompt().Message("You must select an option", MessageIcon::Information);
        wqList_->setFocus();
        return;
    }
    wqListIndex_ = index;
    bench_.Model.OverlandFlow.WqOption = static_cast<WaterQualityOption>(index + 1);
}

void ProjectEditor::EditWaterQuality() {
    if (wqListIndex_ == ListIndexOf(WaterQualityOption::Pesticides)) {
        bench_.Show<WaterQualityEditor>().OpenFileIwq();
    } else {
        Prompt().Message("This option is under contruction");
    }
}

}  // namespace lorven
