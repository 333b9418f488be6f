#include "analysis/windows/parameter_window.h"

namespace lorven {
namespace {

constexpr int kRowSpacingPixels = 12;

}  // namespace

ParameterWindow::ParameterWindow(SetupCommands& setup, ProjectKind kind, QSize size)
    : ChildWindow(setup.Bench().Desk(), {}, size), setup_(setup), kind_(kind) {
    connect(&Bench(), &Workbench::AnalysisEnded, this, &ChildWindow::Unload);
}

void ParameterWindow::Fill(const QString& projectName, const ParamValues& values) {
    projectNames_[kind_]->setText(projectName);
    ShowBaseValues(values);
    filled_ = true;
}

std::array<AnalysisParam, 4> ParameterWindow::Params() const {
    if (kind_ == kSourceAreaProject) {
        return {kCurveNumber, kErodibility, kCropFactor, kPracticeFactor};
    }
    return {kSatConductivity, kInitWaterContent, kParticleDiameter, kStemSpacing};
}

QString ParameterWindow::RowName(const QString& prefix, AnalysisParam param) {
    constexpr std::array kSuffixes = {"CN", "K", "C", "P", "VKS", "ThetaI", "Dp", "SS"};
    return prefix + kSuffixes[param];
}

QCheckBox* ParameterWindow::MakeTick(AnalysisParam param, const QString& caption) {
    QCheckBox* tick = MakeCheckBox(RowName("chk", param), caption);
    if (param == kCurveNumber) {
        tick->setToolTip("Check this to include Curve Number in the Analysis");
    }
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
             MakeButton("cmdCancel", "Cancel", [this] { setup_.Cancel(kind_); }),
             MakeHelpButton(helpTopic)}),
    }));
    if (other == kSourceAreaProject && Bench().State.Mode != AnalysisMode::BothModels) {
        switchButton->hide();
    }
}

}  // namespace lorven
