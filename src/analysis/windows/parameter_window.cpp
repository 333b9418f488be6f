/*
 * Shows the base values of one project and passes the window's buttons on to SetupCommands. Fill
 * and Redraw go through ExecRun::ShowBaseProjects, which reads the base projects and calls Draw,
 * at once and again whenever one of their files changes. Draw keeps a copy of the base and hands
 * its values to ShowBaseValues. Through drawn_, ShowBaseText can tell a box the user has edited
 * from one that still shows a base value.
 */
#include "analysis/windows/parameter_window.h"

#include "analysis/windows/base_projects.h"
#include "engine/param_values.h"
#include "platform/ui/wrapping_button.h"

namespace lorven {
namespace {

constexpr int kRowSpacingPixels = 12;

}  // namespace

ParameterWindow::ParameterWindow(SetupCommands& setup, ProjectKind kind, QSize size)
    : ChildWindow(setup.Bench().Desk(), {}, size), setup_(setup), kind_(kind) {
    // UnloadAnalysisForms emits this signal, so the windows of an analysis go without being listed
    // there.
    connect(&Bench(), &Workbench::AnalysisEnded, this, &ChildWindow::Unload);
    // The base projects lie in the previous project directory.
    connect(&Bench(), &Workbench::ProjectDirectoryMoved, this, &ChildWindow::Unload);
}

void ParameterWindow::Fill() {
    // With the drawn texts forgotten, ShowBaseText overwrites edited boxes too, as a newly chosen
    // project needs. Redraw alone keeps them.
    drawn_.clear();
    Redraw();
    // Set last: if the base can't be read, Redraw throws and a new window doesn't count as filled,
    // so SwitchTo asks for its project again.
    filled_ = true;
}

void ParameterWindow::Redraw() {
    ExecRun::ShowBaseProjects(*this, Bench(), [this](const BaseProjects& base) { Draw(base); });
}

void ParameterWindow::Draw(const BaseProjects& base) {
    base_ = base;
    const bool sourceArea = kind_ == kSourceAreaProject;
    projectNames_[kind_]->setText(sourceArea ? base.KzProjectName : base.LorvenProjectName);
    // The source-area window can't go by State.Mode: AnalysisSetup::Start fills it before setting
    // the mode, which may still be that of the previous analysis.
    ShowBaseValues(
        ParamValuesOf(base.Model, sourceArea ? AnalysisMode::BothModels : Bench().State.Mode));
}

// Writes a base value unless the user has changed the box since the last drawing. If 75 was drawn
// and the file now says 77, an untouched box turns to 77, but one in which 80 was typed keeps 80.
void ParameterWindow::ShowBaseText(QLineEdit* box, const QString& text) {
    const auto drawn = drawn_.find(box);
    if (drawn == drawn_.end() || box->text() == drawn->second) {
        SetBoxText(box, text);
        // Takes the text back from the box, not from the argument: if the box held it in another
        // form, the next comparison would mistake that for an edit.
        drawn_[box] = box->text();
    }
}

std::array<AnalysisParam, 4> ParameterWindow::Params() const {
    if (kind_ == kSourceAreaProject) {
        return {kCurveNumber, kErodibility, kCropFactor, kPracticeFactor};
    }
    return {kSatConductivity, kInitWaterContent, kParticleDiameter, kStemSpacing};
}

QString ParameterWindow::RowName(const QString& prefix, AnalysisParam param) {
    // Indexed by AnalysisParam, so the order must be that of the enum. Prefix "chk" and index 0
    // give "chkCN".
    constexpr std::array kSuffixes = {"CN", "K", "C", "P", "VKS", "ThetaI", "Dp", "SS"};
    return prefix + kSuffixes[param];
}

QCheckBox* ParameterWindow::MakeTick(AnalysisParam param, const QString& caption) {
    // The longest caption would make the window wider than the main window's start size.
    QCheckBox* tick = Named(RowName("chk", param), new WrappingCheckBox(caption));
    if (param == kCurveNumber) {
        tick->setToolTip("Check this to include Curve Number in the Analysis");
    }
    // The user works on the row as it is drawn from the files now, as at a button: a base file
    // that has changed meanwhile draws its values anew first, and the tick stays.
    On(tick, &QCheckBox::clicked, [] {});
    return tick;
}

QLabel* ParameterWindow::MakeColumnHead(const QString& text) {
    return MakeLabel(text, {}, {.Underline = true});
}

void ParameterWindow::Arrange(const Texts& texts, int helpTopic, QGridLayout* rows,
                              QLayout* options) {
    const ProjectKind other =
        kind_ == kSourceAreaProject ? kFilterStripProject : kSourceAreaProject;
    QPushButton* switchButton = MakeButton(texts.SwitchButtonName, texts.SwitchButton,
                                           [this, other] { setup_.SwitchTo(other); });
    rows->setColumnStretch(0, 1);
    rows->setVerticalSpacing(kRowSpacingPixels);
    setWindowTitle(texts.Caption);
    SetContents(Column({
        MakeHeading(texts.Title),
        Row({MakeLabel(texts.ProjectsLabel), projectNames_[0], projectNames_[1], Stretch{}}),
        MakeRule(),
        rows,
        MakeRule(),
        Row({options, Stretch{}, switchButton}),
        Stretch{},
        Row({MakeButton("cmdDoSim", "Do Simulations", [this] { setup_.DoSimulations(kind_); }),
             MakeButton("cmdLoadPrj", texts.LoadButton,
                        [this] { setup_.LoadAnotherProject(kind_); }),
             MakeCloseButton("cmdCancel", "Cancel", [this] { setup_.Cancel(kind_); }),
             MakeHelpButton(helpTopic)}),
    }));
    // Without the source-area model there is no window to switch to. The mode is read only once
    // here, so it must be set before the window is arranged.
    if (other == kSourceAreaProject && Bench().State.Mode != AnalysisMode::BothModels) {
        switchButton->hide();
    }
}

}  // namespace lorven
