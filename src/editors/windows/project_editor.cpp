#include "editors/windows/project_editor.h"

#include "charts/windows/plot_routines.h"
#include "editors/windows/launchers.h"
#include "editors/windows/overland_flow_editor.h"
#include "editors/windows/parameter_editors.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/series_editors.h"
#include "editors/windows/viewers.h"
#include "project/project_names.h"

namespace lorven {
namespace {

using Files = ProjectFileList;

constexpr int kHelpTopic = 3;

struct InputRow {
    FileRow<Files> File;
    const char* EditButton;
    const char* BrowseButton;
    void (*Edit)(Workbench&);
};

constexpr auto kInputs = std::to_array<InputRow>({
    {{&Files::Ikw, "Overland Flow Inputs", "txtOverLandFile", "*.ikw"},
     "cmdEditKW",
     "cmdBrowseIKW",
     [](Workbench& bench) { bench.Show<OverlandFlowEditor>().Open(); }},
    {{&Files::Iso, "Infiltration - Soil Properites", "txtSoilPropFile", "*.iso"},
     "cmdEditISO",
     "cmdBrowseISO",
     [](Workbench& bench) { bench.Show<SoilEditor>().OpenFileIso(); }},
    {{&Files::Igr, "Buffer Vegetation Properties", "txtBufferPropFile", "*.igr"},
     "cmdEditIGR",
     "cmdBrowseIGR",
     [](Workbench& bench) { bench.Show<VegetationEditor>().OpenFileIgr(); }},
    {{&Files::Isd, "Incoming Sediment Characteristics", "txtIncSedPropFile", "*.isd"},
     "cmdEditISD",
     "cmdBrowseISD",
     [](Workbench& bench) { bench.Show<SedimentEditor>().OpenFileIsd(); }},
    {{&Files::Irn, "Storm Hyetograph", "txtHyetFile", "*.irn"},
     "cmdEditIRN",
     "cmdBrowseIRN",
     [](Workbench& bench) { bench.Show<RainfallEditor>().OpenFileIrn(); }},
    {{&Files::Iro, "Source Area Storm Runoff", "txtRunoffFile", "*.iro"},
     "cmdEditIRO",
     "cmdBrowseIRO",
     [](Workbench& bench) { bench.Show<RunoffEditor>().OpenFileIro(); }},
});

constexpr auto kOutputs = std::to_array<FileRow<Files>>({
    {&Files::Og1, "Sediment Transport", "txtOg1File", "*.og1"},
    {&Files::Og2, "Flow through VFS", "txtOg2File", "*.og2"},
    {&Files::Ohy, "Detailed Hydrographs", "txtOhyFile", "*.ohy"},
    {&Files::Osm, "Water and Sediment Balances", "txtOsmFile", "*.osm"},
    {&Files::Osp, "Overall Summary", "txtOspFile", "*.osp"},
});

QString CaptionFor(const QString& projectName) {
    return "lorv Project: " + projectName;
}

}  // namespace

OpenProject CurrentProject(const Workbench& bench) {
    const auto* editor = bench.Find<ProjectEditor>();
    return editor ? editor->Project() : OpenProject{.WorkingDir = bench.ProjectDir()};
}

ProjectEditor::ProjectEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "lorv Project", TwipsSize(9050, 7500)), bench_(bench) {
    move(TwipsPoint(300, 300));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kCloseRowSpacingPixels);
    grid->setColumnStretch(1, 1);
    AddHeaderRows(grid);
    AddInputRows(grid);
    AddOutputRows(grid);
    SetContents(Column({grid, Stretch{}}));
    OnWaterQualityToggled();
}

void ProjectEditor::AddHeaderRows(QGridLayout* grid) {
    AddRow(grid, {LabelOf(workingDir_, MakeLabel("Working Directory:"))});
    grid->addWidget(workingDir_, 0, 1, 1, -1);
    AddRow(grid,
           {MakeLabel("Filter Strip Project File:", "lblLORVENProjName"), name_,
            MakeButton("cmdSavePRJ", "Save", [this] { Save(); }), MakeHelpButton(kHelpTopic)});
    OnLostFocus(name_, [this] {
        setWindowTitle(CaptionFor(name_->text()));
        SetProjectOutputNames();
    });

    wqList_->setEditable(true);
    wqList_->setInsertPolicy(QComboBox::NoInsert);
    wqList_->addItems({"1 Pesticides", "2 Kelva", "3 Other"});
    QPushButton* select =
        MakeButton("cmdSelectOK", "Select (ok)", [this] { SelectWaterQualityOption(); });
    AddRow(grid, {waterQuality_, wqList_, select});
    wqControls_ << wqList_ << select;
    On(waterQuality_, &QCheckBox::toggled, [this] { OnWaterQualityToggled(); });
}

void ProjectEditor::AddInputRows(QGridLayout* grid) {
    AddRow(grid, {MakeHeading("Input Files:")});
    for (const InputRow& input : kInputs) {
        const FileRow<Files>& file = input.File;
        AddRow(grid, {MakeLabel(file.Label), files_.Add(file.Slot, file.BoxName, file.Pattern),
                      MakeButton(input.EditButton, "Edit", [this, &input] { input.Edit(bench_); }),
                      MakeButton(input.BrowseButton, "Browse",
                                 [this, &file] { BrowseInputFile(file.Slot, file.Pattern); })});
    }
    AddWaterQualityRow(grid, {MakeLabel("Water Quality (Properties)", "LblIwq"),
                              files_.Add(&Files::Iwq, "txtIwq", "*.iwq"),
                              MakeButton("cmdEditIWQ", "Edit", [this] { EditWaterQuality(); }),
                              MakeButton("cmdBrowseIWQ", "Browse",
                                         [this] { BrowseInputFile(&Files::Iwq, "*.iwq"); })});
    SetLocked(files_[&Files::Iwq], true);
}

void ProjectEditor::AddOutputRows(QGridLayout* grid) {
    AddRow(grid, {MakeHeading("Output Files:")});
    int row = grid->rowCount();
    for (const FileRow<Files>& file : kOutputs) {
        AddRow(grid, {MakeLabel(file.Label), files_.Add(file.Slot, file.BoxName, file.Pattern)});
    }
    AddWaterQualityRow(grid, {MakeLabel("Water Quality Summary", "lblOwq"),
                              files_.Add(&Files::Owq, "txtOwq", "*.owq")});
    SetLocked(files_[&Files::Owq], true);

    for (QPushButton* button : {
             MakeButton("cmdRunProj", "Run This Project", [this] { Run(); }),
             MakeWrappingButton("cmdGraphBalance", "Graph a Sediment/Runoff Balance",
                                [this] {
                                    PlotRoutines::ShowBalanceWindows(Desk(), kName);
                                    PlotRoutines::PlotBalanceCharts(Desk(), kName,
                                                                    bench_.ProjectDir());
                                }),
             MakeButton("cmdViewOutputs", "View Output Files",
                        [this] { bench_.Show<StripOutputViewer>().ClearText(); }),
         }) {
        grid->addWidget(button, row, 2, 2, 2, Qt::AlignTop);
        row += 2;
    }
}

void ProjectEditor::AddWaterQualityRow(QGridLayout* grid, const QList<QWidget*>& controls) {
    AddRow(grid, {controls.begin(), controls.end()});
    wqControls_ << controls;
}

OpenProject ProjectEditor::Project() const {
    return {workingDir_->text(), name_->text(), files_.Names(), waterQuality_->isChecked()};
}

void ProjectEditor::Announce(const QString& projectName) {
    setWindowTitle(CaptionFor(projectName));
    ResetWorkingDir();
}

void ProjectEditor::ResetWorkingDir() {
    workingDir_->setText(bench_.ProjectDir());
}

void ProjectEditor::SetProjectName(const QString& projectName) {
    name_->setText(projectName);
}

void ProjectEditor::SetFiles(const ProjectFileList& files) {
    for (const InputRow& input : kInputs) {
        SetFile(input.File.Slot, files.*input.File.Slot);
    }
    SetOutputFiles(files);
}

void ProjectEditor::SetOutputFiles(const ProjectFileList& files) {
    for (const FileRow<Files>& output : kOutputs) {
        SetFile(output.Slot, files.*output.Slot);
    }
}

void ProjectEditor::SetFile(Slot slot, const QString& name) {
    files_[slot]->setText(name);
    if (slot == &Files::Ikw) {
        bench_.State.IkwIsNew = false;
    }
}

void ProjectEditor::ResetToUntitled(Slot slot) {
    if (slot == &Files::Iwq) {
        SetFile(&Files::Iwq, "inputs\\Untitled.iwq");
        SetFile(&Files::Owq, "output\\Untitled.owq");
        return;
    }
    SetFile(slot, FilesNamedAfterPrj("Untitled.prj").*slot);
    bench_.State.IkwIsNew |= slot == &Files::Ikw;
}

void ProjectEditor::OnUnload() {
    bench_.EnableMenu("mnuSaveAs", false);
}

void ProjectEditor::SetProjectOutputNames() {
    SetOutputFiles(FilesNamedAfterPrj(name_->text()));
}

void ProjectEditor::BrowseInputFile(Slot slot, const QString& pattern) {
    const QString path = Prompt()
                             .OpenFile(FileTypeRequest(bench_.ProjectPath("inputs"), pattern))
                             .value_or(QString());
    if (path.isEmpty()) {
        return;
    }
    if (bench_.ProjectDir() == kCurrentFolder) {
        ResetWorkingDir();
    }
    SetFile(slot, PickedInputName(bench_, path));
}

void ProjectEditor::Save() {
    // The list of names is worth saving even if the overland-flow file can't be written.
    Desk().Attempt([this] {
        fileio::OpenFileIkw(bench_);
        fileio::RewriteIkwFile(bench_);
    });
    fileio::SaveFilePrj(bench_);
}

void ProjectEditor::Run() {
    if (fileio::OpenFileIkw(bench_)) {
        fileio::RewriteIkwFile(bench_);
        Misc1::RunLorvCurrentProject(bench_);
    }
}

}  // namespace lorven
