/*
 * Builds the window of a source-area project: the project's name and its input and output file
 * names in a grid, and below them the buttons that run the project, graph its rain and runoff and
 * open the output viewer. Each file row is described by a pointer to a member of
 * KzProjectFileList, which ties the box to that entry of the project's file list. Editing and
 * browsing both end in the input editor, which is given the name that the project holds at that
 * moment.
 */
#include "editors/windows/kz_project_editor.h"

#include "charts/windows/plot_routines.h"
#include "editors/windows/file_requests.h"
#include "editors/windows/kz_input_editor.h"
#include "editors/windows/launchers.h"
#include "editors/windows/project_saving.h"
#include "editors/windows/series_editors.h"
#include "editors/windows/viewers.h"
#include "platform/os/files.h"
#include "project/text_file.h"

namespace lorven {
namespace {

using Files = KzProjectFileList;

constexpr int kHelpTopic = 21;

constexpr FileRow<Files> kInput{&Files::Inp, "Source Area (KZ) - Input File", "txtKZInpFile"};

// The rows appear in this order. A label and its member pointer must stay paired, since the box
// takes its file from the pointer alone.
constexpr auto kOutputs = std::to_array<FileRow<Files>>({
    {&Files::Iro, "Runoff Hydrograph for Lorven", "txtIROFile"},
    {&Files::Irn, "Rainfall Hyetograph for Lorven", "txtIRNFile"},
    {&Files::Isd, "ISD Input file for Lorven", "txtISDFile"},
    {&Files::Out, "User Output Information - Part 1", "txtOUTFile"},
    {&Files::Hyt, "User Output Information - Part 2", "txtHYTFile"},
});

}  // namespace

KzProjectEditor::KzProjectEditor(Workbench& bench)
    : ProjectWindow(bench, bench.Kz, {"kz Project", TwipsSize(8300, 6400), "", "mnuSaveKZprj"}),
      project_(bench.Kz) {
    move(TwipsPoint(150, 150));
    SetContents(Column({MakeFileRows(), Stretch{}, MakeActions()}));
    project_.MarkDirty();
    SetCurrentFolder(bench.ProgramFolder());
}

QLayout* KzProjectEditor::MakeFileRows() {
    auto* grid = new QGridLayout;
    // Column 1 holds the name boxes and takes the spare width when the window grows.
    grid->setColumnStretch(1, 1);
    QLineEdit* workingDir = MakeWorkingDirBox("txtkzWorkingDir");
    AddRow(grid, {LabelOf(workingDir, MakeLabel("Project Directory:", "lblkzWorkingDir"))});
    // The label has just taken row 0. A column span of -1 reaches the right edge of the grid, so
    // the path also gets the room above the buttons.
    grid->addWidget(workingDir, 0, 1, 1, -1);
    AddRow(grid, {MakeLabel("Source Area (KZ) Project File:", "lblKZProjName"),
                  MakeNameBox("txtKZProjName"),
                  MakeButton("cmdPrjSave", "Save", [this] { fileio::SaveFileLis(Bench()); }),
                  MakeHelpButton(kHelpTopic)});
    AddRow(grid, {MakeLabel(kInput.Label, "lblKZInpFile"), MakeFileBox(project_, kInput),
                  MakeButton("cmdOpenKZProj", "Edit", [this] { EditInput(); }),
                  MakeButton("cmdBrowseInp", "Browse", [this] { BrowseKzInput(); })});
    AddRow(grid, {MakeHeading("Output Files:", "lblKZOutput")});
    for (const FileRow<Files>& file : kOutputs) {
        AddRow(grid, {MakeLabel(file.Label), MakeFileBox(project_, file)});
    }
    return grid;
}

QLayout* KzProjectEditor::MakeActions() {
    // The folder is asked for on each click, so the graph follows the project directory as it is
    // then, not as it was when the window was built.
    const auto graphRain = [this] {
        PlotRoutines::PlotRain(Desk(), RainfallEditor::kName, Bench().ProjectDir());
    };
    const auto graphRunoff = [this] {
        PlotRoutines::PlotRunoff(Desk(), RunoffEditor::kName, Bench().ProjectDir());
    };
    auto* grid = new QGridLayout;
    AddRow(grid, {MakeButton("cmdRunProj", "Run This Project",
                             [this] { Misc1::RunKzCurrentProject(Bench(), this); }),
                  MakeButton("cmdGraphRain", "Graph a chart Hyetograph", graphRain)});
    AddRow(grid, {MakeButton("cmdViewOutputs", "View Output Files",
                             [this] { Bench().Show<KzOutputViewer>(); }),
                  MakeButton("cmdGraphRunoff", "Graph a Runoff Hydrograph", graphRunoff)});
    return grid;
}

void KzProjectEditor::EditInput() {
    Bench().LoadHidden<KzInputEditor>().OpenKzInputAndShow(project_.Files().Inp);
}

void KzProjectEditor::BrowseKzInput() {
    // A cancelled prompt gives no value, and the project keeps its input.
    if (const auto path = Prompt().OpenFileUpTo(kMaxPickedFileBytes, KzInputRequest(Bench()))) {
        // Must come before EditInput, which takes the name back from the project and would
        // otherwise open the previous input.
        project_.SetFile(&Files::Inp, PickedInputName(Bench(), *path));
        EditInput();
    }
}

}  // namespace lorven
