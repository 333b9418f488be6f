/*
 * Builds the window of the filter-strip project and wires its boxes and buttons to the open
 * project and the workbench. Constant tables drive the file rows, so a row's label, box, buttons
 * and project slot come from a single entry. Names picked here go to the project, and the boxes
 * are refilled from it rather than written to directly. The water-quality tick is held by the
 * project, while wqListIndex_ remembers which option "Edit" acts on. The rows have to be built
 * before the tick is first shown, because building them fills the list of controls that the tick
 * shows or hides.
 */
#include "editors/windows/project_editor.h"

#include "charts/windows/plot_routines.h"
#include "editors/windows/file_requests.h"
#include "editors/windows/launchers.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/parameter_editors.h"
#include "editors/windows/project_saving.h"
#include "editors/windows/series_editors.h"
#include "editors/windows/viewers.h"
#include "editors/windows/water_quality_editor.h"

namespace lorven {
namespace {

using Files = ProjectFileList;

constexpr int kHelpTopic = 3;

// Adds to a file row the names of its two buttons and the function that opens its editor. A plain
// function pointer lets the whole table be a compile-time constant.
struct InputRow {
    FileRow<Files> File;
    const char* EditButton;
    const char* BrowseButton;
    void (*Edit)(Workbench&);
};

// Turns an editor class into a function of one fixed signature, so that kInputs can list editors
// of different types side by side.
template <class Editor>
void Edit(Workbench& bench) {
    // Before the editor shows up with what it couldn't read.
    bench.Strip.RequireWorkingDirHeld();
    bench.Show<Editor>().Open();
}

// The order here is the order of the rows in the window. The table lives as long as the program,
// which the button handlers in AddInputRows rely on.
constexpr auto kInputs = std::to_array<InputRow>({
    {{&Files::Ikw, "Overland Flow Inputs", "txtOverLandFile"},
     "cmdEditKW",
     "cmdBrowseIKW",
     Edit<OverlandFlowEditor>},
    {{&Files::Iso, "Infiltration - Soil Properites", "txtSoilPropFile"},
     "cmdEditISO",
     "cmdBrowseISO",
     Edit<SoilEditor>},
    {{&Files::Igr, "Buffer Vegetation Properties", "txtBufferPropFile"},
     "cmdEditIGR",
     "cmdBrowseIGR",
     Edit<VegetationEditor>},
    {{&Files::Isd, "Incoming Sediment Characteristics", "txtIncSedPropFile"},
     "cmdEditISD",
     "cmdBrowseISD",
     Edit<SedimentEditor>},
    {{&Files::Irn, "Storm Hyetograph", "txtHyetFile"},
     "cmdEditIRN",
     "cmdBrowseIRN",
     Edit<RainfallEditor>},
    {{&Files::Iro, "Source Area Storm Runoff", "txtRunoffFile"},
     "cmdEditIRO",
     "cmdBrowseIRO",
     Edit<RunoffEditor>},
});

constexpr auto kOutputs = std::to_array<FileRow<Files>>({
    {&Files::Og1, "Sediment Transport", "txtOg1File"},
    {&Files::Og2, "Flow through VFS", "txtOg2File"},
    {&Files::Ohy, "Detailed Hydrographs", "txtOhyFile"},
    {&Files::Osm, "Water and Sediment Balances", "txtOsmFile"},
    {&Files::Osp, "Overall Summary", "txtOspFile"},
});

// The two water-quality files stay out of the tables above, because their rows are hidden with the
// tick and their boxes are locked.
constexpr FileRow<Files> kIwq{&Files::Iwq, "Water Quality (Properties)", "txtIwq"};
constexpr FileRow<Files> kOwq{&Files::Owq, "Water Quality Summary", "txtOwq"};

// Hands the box back, so that it can be locked in the middle of a row's widget list.
QLineEdit* Locked(QLineEdit* box) {
    SetLocked(box, true);
    return box;
}

/// The list has no entry for WaterQualityOption::None.
int ListIndexOf(WaterQualityOption option) {
    // Option value 1 gives index 0, the first entry. SelectWaterQualityOption goes the other way
    // and adds the 1 back.
    return static_cast<int>(option) - 1;
}

}  // namespace

ProjectEditor::ProjectEditor(Workbench& bench)
    : ProjectWindow(bench, bench.Strip,
                    {"lorv Project", TwipsSize(9050, 7500), kCurrentFolder, "mnuSaveAs"}),
      project_(bench.Strip) {
    move(TwipsPoint(300, 300));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kCloseRowSpacingPixels);
    grid->setColumnStretch(1, 1);
    AddHeaderRows(grid);
    AddInputRows(grid);
    AddOutputRows(grid);
    SetContents(Column({grid, Stretch{}}));

    // The tick is set before its handler is connected, so that opening the window doesn't write
    // the value back into the project. The controls are therefore brought in line by hand.
    waterQuality_->setChecked(project_.WaterQuality());
    ShowWaterQualityControls();
    // This and the next connection feed each other, but a check box emits toggled only when its
    // state really changes, so the exchange ends once both sides agree.
    connect(&project_, &OpenProject::Changed, this,
            [this] { waterQuality_->setChecked(project_.WaterQuality()); });
    connect(waterQuality_, &QCheckBox::toggled, this, [this](bool on) {
        project_.SetWaterQuality(on);
        ShowWaterQualityControls();
    });
}

void ProjectEditor::AddHeaderRows(QGridLayout* grid) {
    QLineEdit* workingDir = MakeWorkingDirBox("txtWorkingDir");
    AddRow(grid, {LabelOf(workingDir, MakeLabel("Working Directory:"))});
    // Row 0 is fixed here, so this has to stay the first row put into the grid. A column span of
    // -1 stretches the box to the right edge.
    grid->addWidget(workingDir, 0, 1, 1, -1);
    AddRow(grid, {MakeLabel("Filter Strip Project File:", "lblLORVENProjName"),
                  MakeNameBox("txtProjName"),
                  MakeButton("cmdSavePRJ", "Save", [this] { fileio::SaveFilePrj(Bench()); }),
                  MakeHelpButton(kHelpTopic)});

    wqList_->setEditable(true);
    // The user can type into the list, but typed text never becomes an entry, so a lookup of
    // unknown text keeps failing as it should.
    wqList_->setInsertPolicy(QComboBox::NoInsert);
    // The order has to follow WaterQualityOption, since an entry's index plus 1 is cast to it.
    wqList_->addItems({"1 Pesticides", "2 Kelva", "3 Other"});
    QPushButton* select =
        MakeButton("cmdSelectOK", "Select (ok)", [this] { SelectWaterQualityOption(); });
    AddRow(grid, {waterQuality_, wqList_, select});
    // The check box is left out of this list: it has to stay visible to turn the rest on again.
    wqControls_ << wqList_ << select;
}

void ProjectEditor::AddInputRows(QGridLayout* grid) {
    AddRow(grid, {MakeHeading("Input Files:")});
    for (const InputRow& input : kInputs) {
        // The handler keeps a reference to the table entry, not to a loop copy, so it stays valid
        // after the loop.
        AddRow(grid, {MakeLabel(input.File.Label), MakeFileBox(project_, input.File),
                      MakeButton(input.EditButton, "Edit", [this, &input] { input.Edit(Bench()); }),
                      MakeBrowseButton(input.BrowseButton, input.File.Slot)});
    }
    AddWaterQualityRow(grid, {MakeLabel(kIwq.Label, "LblIwq"), Locked(MakeFileBox(project_, kIwq)),
                              MakeButton("cmdEditIWQ", "Edit", [this] { EditWaterQuality(); }),
                              MakeBrowseButton("cmdBrowseIWQ", kIwq.Slot)});
}

void ProjectEditor::AddOutputRows(QGridLayout* grid) {
    AddRow(grid, {MakeHeading("Output Files:")});
    // Read after the heading and before the outputs, so the buttons start beside the first output.
    // Three buttons of two rows each cover six rows, as many as the five outputs and the
    // water-quality row.
    int row = grid->rowCount();
    for (const FileRow<Files>& file : kOutputs) {
        AddRow(grid, {MakeLabel(file.Label), MakeFileBox(project_, file)});
    }
    AddWaterQualityRow(grid,
                       {MakeLabel(kOwq.Label, "lblOwq"), Locked(MakeFileBox(project_, kOwq))});

    for (QPushButton* button : {
             MakeButton("cmdRunProj", "Run This Project",
                        [this] { Misc1::RunLorvCurrentProject(Bench(), this); }),
             MakeWrappingButton("cmdGraphBalance", "Graph a Sediment/Runoff Balance",
                                [this] { GraphBalances(); }),
             MakeButton("cmdViewOutputs", "View Output Files",
                        [this] { Bench().Show<StripOutputViewer>().ClearText(); }),
         }) {
        grid->addWidget(button, row, 2, 2, 2, Qt::AlignTop);
        row += 2;
    }
}

// Widgets added through here are shown and hidden by ShowWaterQualityControls; a row added with
// AddRow alone would stay visible.
void ProjectEditor::AddWaterQualityRow(QGridLayout* grid, const QList<QWidget*>& controls) {
    AddRow(grid, {controls.begin(), controls.end()});
    wqControls_ << controls;
}

QPushButton* ProjectEditor::MakeBrowseButton(const QString& name, StripProject::Slot slot) {
    return MakeButton(name, "Browse", [this, slot] { BrowseInputFile(slot); });
}

void ProjectEditor::BrowseInputFile(StripProject::Slot slot) {
    const FileRequest request =
        FileTypeRequest(Bench().ProjectPath("inputs"), StripProject::Placeholders().*slot);
    // A cancelled dialog and an empty path are treated alike: the project keeps its file.
    const QString path = Prompt().OpenFile(request).value_or(QString());
    if (path.isEmpty()) {
        return;
    }
    project_.SetFile(slot, PickedInputName(Bench(), path));
}

void ProjectEditor::GraphBalances() {
    PlotRoutines::ShowBalanceWindows(Desk(), kName);
    PlotRoutines::PlotBalanceCharts(Desk(), kName, Bench().ProjectDir());
}

void ProjectEditor::TakeWaterQualityFromIkw() {
    if (fileio::LoadIkwSilently(Bench()) == InputRead::Done) {
        const WaterQualityOption option = Bench().Model.OverlandFlow.WqOption;
        project_.TakeWaterQualityOption(option);
        // Has to come last: if taking the option flips the tick, ShowWaterQualityControls sets the
        // index from the list's text and would replace this one.
        wqListIndex_ = ListIndexOf(option);
    }
}

void ProjectEditor::ShowWaterQualityControls() {
    const bool on = project_.WaterQuality();
    for (QWidget* control : wqControls_) {
        control->setVisible(on);
    }
    // Without the tick, or with text that matches no entry, the index is -1 and "Edit" opens no
    // editor.
    wqListIndex_ = on ? wqList_->findText(wqList_->currentText()) : -1;
}

void ProjectEditor::SelectWaterQualityOption() {
    // Looks up the text instead of asking for the current index, which in an editable list can
    // still point to an earlier entry while other text is typed.
    const int index = wqList_->findText(wqList_->currentText());
    if (index < 0) {
        Prompt().Message("You must select an option", MessageIcon::Information);
        wqList_->setFocus();
        return;
    }
    wqListIndex_ = index;
    // "2 Kelva" has index 1 and so becomes option value 2.
    Bench().Model.OverlandFlow.WqOption = static_cast<WaterQualityOption>(index + 1);
}

void ProjectEditor::EditWaterQuality() {
    // Compares the remembered index, so moving to another entry in the list has no effect here
    // until "Select (ok)" takes it over.
    if (wqListIndex_ == ListIndexOf(WaterQualityOption::Pesticides)) {
        Edit<WaterQualityEditor>(Bench());
    } else {
        Prompt().Message("This option is under contruction");
    }
}

}  // namespace lorven
