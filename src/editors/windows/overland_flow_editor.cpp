#include "editors/windows/overland_flow_editor.h"

#include "charts/windows/plot_routines.h"
#include "platform/os/error.h"
#include "platform/ui/picture.h"
#include "project/overland_flow_file.h"
#include "project/table_text.h"

namespace lorven {
namespace {

using Flow = OverlandFlowParams;

constexpr StripProject::Slot kIkw = &ProjectFileList::Ikw;

InputRead OpenFileIkw(Workbench& bench) {
    Flow& flow = bench.Model.OverlandFlow;
    const InputRead outcome = ReadProjectInput(
        bench, kIkw,
        {"OpenFileIkw: Filename=%1 does not exist - Try again", "OpenFileIkw: Can't open file: %1"},
        [&flow](const QString& path) { fileio::ReadIkwFile(path, flow); });
    if (outcome == InputRead::NoFile || (outcome == InputRead::Failed && flow.Segments.empty())) {
        flxgrdFills::SetDefaultSegments(flow);
    }
    return outcome;
}

void SaveFileIkw(Workbench& bench, const QString& path) {
    Flow& flow = bench.Model.OverlandFlow;
    // Without a project there is no tick to follow, and the file keeps its flag.
    const bool waterQuality = bench.Strip.IsNamed() ? bench.Strip.WaterQuality()
                                                    : flow.WqOption != WaterQualityOption::None;
    fileio::WriteIkwFile(path, flow, waterQuality);
}

}  // namespace

namespace fileio {

void PutAwayIkwEditors(Workbench& bench) {
    bench.Hide<OverlandFlowEditor>();
    bench.Unload<SegmentEditor>();
}

InputRead LoadIkwSilently(Workbench& bench) {
    PutAwayIkwEditors(bench);
    return OpenFileIkw(bench);
}

bool RewriteIkwFile(Workbench& bench) {
    // Reading the file would throw away what the user has typed into the open editor, which stays
    // open with what was saved, as every input editor does. One that shows a file which the
    // project has given up since is put away below: the project's file is the one saved and run.
    if (auto* editor = bench.Find<OverlandFlowEditor>();
        editor && !editor->isHidden() && editor->ShowsProjectFile()) {
        return editor->SaveShownForm();
    }
    if (LoadIkwSilently(bench) == InputRead::Failed) {
        return false;
    }
    SaveFileIkw(bench, bench.Strip.ShownPath(kIkw));
    return true;
}

bool IkwHoldsTick(const Workbench& bench) {
    Flow flow;
    try {
        ReadIkwFile(bench.Strip.ShownPath(kIkw), flow);
    } catch (const Error&) {
        return false;
    }
    return (flow.WqOption != WaterQualityOption::None) == bench.Strip.WaterQuality();
}

}  // namespace fileio

OverlandFlowEditor::OverlandFlowEditor(Workbench& bench)
    : InputEditor(bench, {.Slot = kIkw,
                          .Size = TwipsSize(8150, 7600),
                          .HelpTopic = 4,
                          .Heading = "Overland Flow Properties file (*.ikw)",
                          .HeadingName = "lblEditikw",
                          .FileBoxName = "txtIKWFile",
                          .SaveName = "cmdSaveikw",
                          .SaveAndCloseName = "cmdSaveExitikw",
                          .CloseCaption = "Close Window"}) {
    SetForm(Column({Row({MakeLabel("Simulation Title", "lblLabel"), title_}), MakeDimensionsFrame(),
                    MakeSolutionFrame()}));
    // The length is compared with the segments, not with what the box held, so the warning also
    // comes when the box is left as it was; it changes nothing.
    OnLostFocus(
        form_.Box(&Flow::BufferLength), [this] { WarnOfChangedLength(); },
        FocusTracker::LeftUnchanged::Counts);
}

QWidget* OverlandFlowEditor::MakeDimensionsFrame() {
    QLayout* fields = form_.AddRows({
        {"Buffer Length (m) [VL]", "txtvl", &Flow::BufferLength},
        {"Width of the Strip (m) [FWIDTH]", "txtfwidth", &Flow::StripWidth},
    });
    QPushButton* segments = MakeButton(
        "cmdEditSegProp", "View/Edit Buffer Segment Properties (slope/roughness)", [this] {
            FillSegPropText();
            Bench().Show<SegmentEditor>();
        });
    return MakeFrame("Buffer Dimensions", Row({Column({fields, segments}),
                                               MakePicture("Image1", ":/pictures/strip.svg")}));
}

QWidget* OverlandFlowEditor::MakeSolutionFrame() {
    QGridLayout* fields = form_.AddRows({
        {"Number of Nodes in Solution Domain [N]", "txtn", &Flow::NodeCount},
        {"Time Weight Factor [THETAW=0.5]", "txtthetaw", &Flow::TimeWeight},
        {"Courant Number [CR=0.5-0.8]", "txtcr", &Flow::CourantNumber},
        {"Maximum Iterations [MAXITER]", "txtmaxiter", &Flow::MaxIterations},
        {"Number of Element Nodal Points [NPOL=3] ", "txtnpol", &Flow::ElementNodes},
        {"Output Element Information [IELOUT=1 or 0]", "txtielout", &Flow::ElementOutput},
        {"Petrov-Galerkin Solution/ Regular Finite Element [KPG=1 (recommended) or 0]", "txtkpg",
         &Flow::PetrovGalerkin},
    });
    fields->setVerticalSpacing(kCloseRowSpacingPixels);
    return MakeFrame({}, Column({MakeLabel("Kinematic Wave Numerical Solution Paramteters:", {},
                                           {.Bold = true, .Underline = true}),
                                 fields}));
}

void OverlandFlowEditor::ReadIntoForm() {
    OpenProjectFile([this] { return OpenFileIkw(Bench()); });
    // A file that couldn't be read has given way to "Untitled", and mustn't be saved over.
    SetFileName(Project().ShownName(kIkw));
    SetBoxText(title_, Model().OverlandFlow.SimulationTitle);
    form_.Fill(Model().OverlandFlow);
    FillSegPropText();
    Bench().Hide<SegmentEditor>();
}

void OverlandFlowEditor::FillSegPropText() {
    Bench().LoadHidden<SegmentEditor>().Fill();
}

QString OverlandFlowEditor::ShownValues() const {
    // The segments are typed into a window of their own, and kept in the project model once they
    // are taken with Done: both are part of what the editor would save.
    // The table's box ends its lines as the box does, whatever the text that filled it.
    const auto* segments = Bench().Find<SegmentEditor>();
    const QString table =
        segments && !segments->isHidden()
            ? segments->table_->toPlainText()
            : flxgrdFills::SegPropText(Model().OverlandFlow.Segments).replace("\r\n", "\n");
    return InputEditor::ShownValues() + QChar(0x1f) + table;
}

void OverlandFlowEditor::WarnOfChangedLength() {
    const double length = BoxNumber(form_.Box(&Flow::BufferLength)->text());
    if (!fileio::SegmentsEndAt(Model().OverlandFlow, length)) {
        Bench().Show<SegmentEditor>();
        Prompt().Message(
            "Warning: You changed the buffer length, you need to fix the"
            " buffer length properties data");
    }
}

void OverlandFlowEditor::Write(const QString& path) {
    // The segments on the screen are saved, whether or not the user has pressed Done.
    if (auto* segments = Bench().Find<SegmentEditor>(); segments && !segments->isHidden()) {
        segments->Store();
    }
    form_.Read(Model().OverlandFlow);
    Model().OverlandFlow.SimulationTitle = title_->text();
    SaveFileIkw(Bench(), path);
}

void OverlandFlowEditor::SaveAndClose() {
    if (Save()) {
        Unload();
        Bench().Unload<SegmentEditor>();
    }
}

void OverlandFlowEditor::Close() {
    hide();
    Bench().Hide<SegmentEditor>();
}

void OverlandFlowEditor::OnClose() {
    Bench().Unload<SegmentEditor>();
}

SegmentEditor::SegmentEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "Slope and Roughness Factors", TwipsSize(6250, 4850)),
      bench_(bench) {
    const auto view = [this] {
        Store();
        // The segments are those of the overland-flow editor's file.
        const auto* editor = bench_.Find<OverlandFlowEditor>();
        PlotRoutines::PlotSegmentProfile(
            Desk(), kName, [&bench = bench_] { return bench.Model.OverlandFlow.Segments; },
            editor ? editor->FollowedFiles() : DrawnFrom());
    };
    const auto done = [this] {
        Store();
        hide();
    };
    const auto cancel = [this] {
        hide();
        if (auto* editor = bench_.Find<OverlandFlowEditor>(); editor && !editor->isHidden()) {
            editor->Show();
        }
    };
    SetContents(Column({
        MakeHeading("Segment Properties:", "lblHeader"),
        MakeLabel("Add segments, Change the slope and roughness of each segment.", "Label2"),
        MakeLabel("Enter Distance (m), Roughness, Slope on each line", "Label1", {.Bold = true}),
        table_,
        Row({MakeButton("cmdViewSeg", "View Segments", view), Stretch{},
             MakeButton("cmdDone", "Done", done), MakeCloseButton("cmdCancel", "Cancel", cancel)}),
    }));
    Fill();
    connect(&bench.Strip, &OpenProject::Replaced, this, &QWidget::hide);
}

void SegmentEditor::Fill() {
    table_->setPlainText(flxgrdFills::SegPropText(bench_.Model.OverlandFlow.Segments));
}

void SegmentEditor::Store() {
    bench_.Model.OverlandFlow.Segments = flxgrdFills::ParseSegPropText(table_->toPlainText());
}

}  // namespace lorven
