#include "editors/windows/kz_project_editor.h"

#include <QScopedValueRollback>

#include "charts/windows/plot_routines.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/launchers.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/series_editors.h"
#include "editors/windows/viewers.h"
#include "platform/os/files.h"
#include "project/project_names.h"
#include "project/text_file.h"

namespace lorven {
namespace {

using Files = KzProjectFileList;

constexpr int kHelpTopic = 21;

constexpr auto kOutputs = std::to_array<FileRow<Files>>({
    {&Files::Iro, "Runoff Hydrograph for Lorven", "txtIROFile", "*.iro"},
    {&Files::Irn, "Rainfall Hyetograph for Lorven", "txtIRNFile", "*.irn"},
    {&Files::Isd, "ISD Input file for Lorven", "txtISDFile", "*.isd"},
    {&Files::Out, "User Output Information - Part 1", "txtOUTFile", "*.out"},
    {&Files::Hyt, "User Output Information - Part 2", "txtHYTFile", "*.hyt"},
});

QString CaptionFor(const QString& projectName) {
    return "kz Project: " + projectName;
}

}  // namespace

OpenKzProject CurrentKzProject(const Workbench& bench) {
    const auto* editor = bench.Find<KzProjectEditor>();
    return editor ? editor->Project() : OpenKzProject{.WorkingDir = bench.ProjectDir()};
}

KzProjectEditor::KzProjectEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "kz Project", TwipsSize(8300, 6400)), bench_(bench) {
    move(TwipsPoint(150, 150));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    AddRow(grid, {LabelOf(workingDir_, MakeLabel("Project Directory:", "lblkzWorkingDir"))});
    grid->addWidget(workingDir_, 0, 1, 1, -1);
    AddRow(grid, {MakeLabel("Source Area (KZ) Project File:", "lblKZProjName"), name_,
                  MakeButton("cmdPrjSave", "Save", [this] { fileio::SaveFileLis(bench_); }),
                  MakeHelpButton(kHelpTopic)});
    AddRow(grid, {MakeLabel("Source Area (KZ) - Input File", "lblKZInpFile"),
                  files_.Add(&Files::Inp, "txtKZInpFile", "*.inp"),
                  MakeButton("cmdOpenKZProj", "Edit", [this] { EditInput(); }),
                  MakeButton("cmdBrowseInp", "Browse", [this] { BrowseKzInput(); })});
    AddRow(grid, {MakeHeading("Output Files:", "lblKZOutput")});
    for (const FileRow<Files>& file : kOutputs) {
        AddRow(grid, {MakeLabel(file.Label), files_.Add(file.Slot, file.BoxName, file.Pattern)});
    }
    SetContents(Column({grid, Stretch{}, MakeActions()}));

    OnLostFocus(name_, [this] {
        setWindowTitle(CaptionFor(name_->text()));
        SetKzProjectFileNames();
    });
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const auto changed = box == workingDir_ ? &QLineEdit::textEdited : &QLineEdit::textChanged;
        On(box, changed, [this] { bench_.State.KzProjectDirty = true; });
    }
    bench_.State.KzProjectDirty = true;
    SetCurrentFolder(bench_.ProgramFolder());
}

QLayout* KzProjectEditor::MakeActions() {
    auto* grid = new QGridLayout;
    AddRow(grid, {MakeButton("cmdRunProj", "Run This Project",
                             [this] { Misc1::RunKzCurrentProject(bench_); }),
                  MakeButton("cmdGraphRain", "Graph a chart Hyetograph", [this] {
                      PlotRoutines::PlotRain(Desk(), RainfallEditor::kName, bench_.ProjectDir());
                  })});
    AddRow(grid, {MakeButton("cmdViewOutputs", "View Output Files",
                             [this] { bench_.Show<KzOutputViewer>(); }),
                  MakeButton("cmdGraphRunoff", "Graph a Runoff Hydrograph", [this] {
                      PlotRoutines::PlotRunoff(Desk(), RunoffEditor::kName, bench_.ProjectDir());
                  })});
    return grid;
}

OpenKzProject KzProjectEditor::Project() const {
    return {workingDir_->text(), name_->text(), files_.Names()};
}

void KzProjectEditor::Announce(const QString& projectName) {
    setWindowTitle(CaptionFor(projectName));
    workingDir_->setText(bench_.ProjectDir());
}

void KzProjectEditor::SetProject(const QString& projectName, const KzProjectFileList& files) {
    const QScopedValueRollback keepDirtyMark(bench_.State.KzProjectDirty);
    SetProjectName(projectName);
    SetInputFile(files.Inp);
    SetOutputFiles(files);
}

void KzProjectEditor::SetProjectName(const QString& projectName) {
    name_->setText(projectName);
}

void KzProjectEditor::SetInputFile(const QString& name) {
    files_[&Files::Inp]->setText(name);
}

void KzProjectEditor::OnUnload() {
    bench_.EnableMenu("mnuSaveKZprj", false);
}

void KzProjectEditor::SetOutputFiles(const KzProjectFileList& files) {
    for (const FileRow<Files>& output : kOutputs) {
        files_[output.Slot]->setText(files.*output.Slot);
    }
}

void KzProjectEditor::SetKzProjectFileNames() {
    SetOutputFiles(FilesNamedAfterLis(name_->text()));
}

void KzProjectEditor::EditInput() {
    bench_.Model.KzProjectFiles.Inp = files_[&Files::Inp]->text();
    fileio::OpenKzInputAndShow(bench_, bench_.Model.KzProjectFiles.Inp);
}

void KzProjectEditor::BrowseKzInput() {
    if (const auto path = Prompt().OpenFileUpTo(kMaxPickedFileBytes, KzInputRequest(bench_))) {
        const QString name = PickedInputName(bench_, *path);
        fileio::OpenKzInputAndShow(bench_, name);
        SetInputFile(name);
    }
}

}  // namespace lorven
