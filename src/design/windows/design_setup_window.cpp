/*
 * Builds the set-up window, keeps its base values in step with the two base projects, and gathers
 * its boxes into DesignEntries. ShowBase stores the projects' model in base_ and draws from it,
 * and Entries takes the base values from that model. Run hands its caller a function instead of a
 * finished plan, so the boxes are checked only after the projects have been saved and drawn anew.
 * Viewing results sets reopenRequested_, which makes the next run open the base projects from
 * their files first, unless a project has been replaced in the meantime.
 */
#include "design/windows/design_setup_window.h"

#include "analysis/windows/base_projects.h"
#include "design/windows/design_chart_window.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "project/numbers.h"

namespace lorven {
namespace {

using namespace design_captions;

constexpr int kBoxDigits = 8;
/// Seven of these stand in one row.
constexpr int kAmountDigits = 5;

QLineEdit* MakeBox(const QString& name, const QString& text = {}) {
    return MakeNumberBox(name, text, kBoxDigits);
}

// Count is deduced from the boxes, so the texts have the same number and order as the boxes, which
// is what DesignEntries expects of its arrays.
template <std::size_t Count>
std::array<QString, Count> TextsOf(const std::array<QLineEdit*, Count>& boxes) {
    std::array<QString, Count> texts;
    std::ranges::transform(boxes, texts.begin(), &QLineEdit::text);
    return texts;
}

// Whatever isn't the filter length is taken as the media spacing, so a further DesignVariable
// needs a case of its own here. MakeDesignSetup parses this text again for a variable that isn't
// varied, so it must stay a plain number.
QString BaseText(DesignVariable variable, const ProjectModel& model) {
    return PlainText(variable == kFilterLength ? model.OverlandFlow.BufferLength
                                               : model.Vegetation.StemSpacing);
}

}  // namespace

DesignSetupWindow::DesignSetupWindow(Workbench& bench, Actions actions)
    : ChildWindow(bench.Desk(), "Setup Design Parameters for Filter Strips", TwipsSize(8500, 7230)),
      bench_(bench),
      actions_(std::move(actions)) {
    move(0, 0);
    connect(&bench, &Workbench::AnalysisEnded, this, &ChildWindow::Unload);
    // The base projects lie in the previous project directory.
    connect(&bench, &Workbench::ProjectDirectoryMoved, this, &ChildWindow::Unload);
    // Once either project has been replaced, the next run takes the open projects as they stand
    // instead of going back to the base files.
    const auto dropRequest = [this] { reopenRequested_ = false; };
    connect(&bench.Kz, &OpenProject::Replaced, this, dropRequest);
    connect(&bench.Strip, &OpenProject::Replaced, this, dropRequest);
    SetContents(Column({
        MakeHeading("Base Projects ->", "Label4"),
        MakeProjectRows(),
        MakeHeading("Select the options for analyzing the effectiveness of a proposed VFS design ",
                    "Label3"),
        MakeStormRows(),
        MakeVariableRows(),
        Row({LabelOf(resultsName_,
                     MakeLabel("Design Results Filename (Specify a short name without .ext):",
                               "Label16")),
             resultsName_}),
        Stretch{},
        Row({MakeButton("cmdDone", "OK - Run", [this] { Run(); }),
             MakeButton("cmdOutDesResults", "View Results",
                        [this] {
                            // The request is set before the call, so it stands even if viewing
                            // throws or the user picks no file.
                            reopenRequested_ = true;
                            actions_.ViewResults();
                        }),
             MakeCloseButton("cmdCancel", "Cancel"), MakeHelpButton(kDesignHelpTopic)}),
    }));
}

QLayout* DesignSetupWindow::MakeProjectRows() {
    auto* grid = new QGridLayout;
    AddRow(grid,
           {MakeLabel("Base KZ Project File:", "Label2"), kzProject_,
            MakeButton("cmdShowKZ", "Show KZ Project", [this] { bench_.Show<KzProjectEditor>(); }),
            MakeButton("cmdChgKZ", "Change KZ Project", [this] { ChangeKzProject(); }),
            MakeButton("cmdHideKZ", "Hide", [this] { bench_.Hide<KzProjectEditor>(); })});
    AddRow(grid,
           {MakeLabel("Base VFS Project File:", "Label1"), lorvenProject_,
            MakeButton("cmdShowVFS", "Show VFS Project", [this] { bench_.Show<ProjectEditor>(); }),
            MakeButton("cmdChgVFS", "Change VFS Project", [this] { ChangeLorvenProject(); }),
            MakeButton("cmdHideVFS", "Hide", [this] { bench_.Hide<ProjectEditor>(); })});
    // The column of the project names takes the spare width, which leaves the buttons at their own
    // size.
    grid->setColumnStretch(1, 1);
    return grid;
}

QLayout* DesignSetupWindow::MakeStormRows() {
    // One label name for each entry of kReturnPeriods, in the same order. Label16 is left out
    // because the caption of the results name has it.
    constexpr std::array kPeriodLabels = {"Label12", "Label13", "Label14", "Label15",
                                          "Label17", "Label18", "Label19"};
    QList<LayoutItem> periods{MakeLabel("Return Period, T (years)", "Label20")};
    QList<LayoutItem> amounts{MakeLabel("Amount (mm)", "Label11")};
    for (std::size_t i = 0; i < amounts_.size(); ++i) {
        // The name comes from the return period, such as txt25yr for "25". The starting 0 means
        // that the period is left out of the design until an amount is typed.
        amounts_[i] = MakeNumberBox(QString("txt%1yr").arg(kReturnPeriods[i]), "0", kAmountDigits);
        periods << LabelOf(amounts_[i], MakeLabel(kReturnPeriods[i], kPeriodLabels[i]));
        amounts << amounts_[i];
    }
    auto* values = new QGridLayout;
    AddRow(values, periods);
    AddRow(values, amounts);

    // The starting values lie eight steps apart, (100 - 20) / 10, well within kMaxDesignStorms.
    stormRangeBoxes_ = {MakeBox("txtDesStart", "20"), MakeBox("txtDesEnd", "100"),
                        MakeBox("txtDesInc", "10")};
    constexpr std::array kRangeLabels = {"Label21", "Label22", "Label23"};
    QList<LayoutItem> range;
    for (std::size_t i = 0; i < stormRangeBoxes_.size(); ++i) {
        range << LabelOf(stormRangeBoxes_[i], MakeLabel(kStormRangeBoxes[i], kRangeLabels[i]))
              << stormRangeBoxes_[i];
    }

    duration_ = MakeBox("txtDuration", "6");
    return Column({
        Row({LabelOf(duration_, MakeLabel(kDuration, "Label5")), duration_, Stretch{}}),
        MakeFrame({}, Column({stormValues_, values, stormRange_, Row(range << Stretch{})}),
                  "frmRainOpts"),
    });
}

QLayout* DesignSetupWindow::MakeVariableRows() {
    auto* grid = new QGridLayout;
    // The stretch fills the cell above the tick boxes, so that each heading stands over its own
    // column of boxes.
    AddRow(grid,
           {Stretch{}, MakeLabel(kRangeBoxes[0], "Label9"), MakeLabel(kRangeBoxes[1], "Label8"),
            MakeLabel(kRangeBoxes[2], "Label7"), MakeLabel("Base", "Label6")});
    for (const DesignVariable variable : kDesignVariables) {
        // The ending tells the two rows' boxes apart: txtLowerVFSLen and txtLowerSpace, for
        // example.
        const QString name = variable == kFilterLength ? "VFSLen" : "Space";
        VariableRow& row = variables_[variable];
        row = {MakeCheckBox("chk" + name, kVariables[variable]),
               {MakeBox("txtLower" + name), MakeBox("txtUpper" + name), MakeBox("txtInc" + name)},
               MakeBox("txtBase" + name)};
        // The runs take the base from the project, so typing here would only mislead.
        SetLocked(row.Base, true);
        // The row is worked on as it is drawn from the files now: a base that has changed
        // meanwhile is drawn anew first, as at a button, and the tick stays.
        On(row.Varied, &QCheckBox::clicked, [] {});
        AddRow(grid, {row.Varied, row.Range[0], row.Range[1], row.Range[2], row.Base});
    }
    // The stretch goes to the column after the last one in use, which keeps the boxes together at
    // the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    return grid;
}

void DesignSetupWindow::ShowKzBase() {
    bench_.Hide<KzProjectEditor>();
    ShowBase();
}

void DesignSetupWindow::ShowLorvenBase() {
    bench_.Hide<ProjectEditor>();
    ShowBase();
}

void DesignSetupWindow::ShowBase() {
    // The drawing is passed as a function so that it can be repeated when the files of the base
    // projects change. It must therefore set everything that depends on them: the model, both
    // names and both base boxes.
    ExecRun::ShowBaseProjects(*this, bench_, [this](const BaseProjects& base) {
        // The whole model is kept because Entries works out the base values from it and doesn't
        // read the locked boxes.
        base_ = base.Model;
        kzProject_->setText(base.KzProjectName);
        lorvenProject_->setText(base.LorvenProjectName);
        for (const DesignVariable variable : kDesignVariables) {
            SetBoxText(variables_[variable].Base, BaseText(variable, base.Model));
        }
    });
}

void DesignSetupWindow::ChangeKzProject() {
    fileio::OpenKzProjectProc(bench_);
    // After a cancel there is none if the user had closed the editor.
    if (bench_.Kz.IsNamed()) {
        // The inputs are loaded first, since ShowKzBase counts on their having been read.
        ExecRun::LoadBaseKzInputs(bench_);
        ShowKzBase();
    }
}

void DesignSetupWindow::ChangeLorvenProject() {
    fileio::FileOpenProc(bench_);
    // After a cancel, a project that is still open is loaded and shown again. With none open, the
    // window keeps the base it had.
    if (bench_.Strip.IsNamed()) {
        ExecRun::LoadBaseLorvenInputs(bench_);
        ShowLorvenBase();
    }
}

bool DesignSetupWindow::ReopenBaseProjects() {
    // Opening the files again would drop names typed into the projects since they were read or
    // saved, so these are saved first, as a run saves them.
    if ((bench_.Kz.HoldsUnsavedNames() || bench_.Strip.HoldsUnsavedNames()) &&
        !ExecRun::SaveBaseProjects(bench_)) {
        // Nothing has been opened yet at this point, so the projects stay as the user left them.
        return false;
    }
    // The path is that of the recorded base project, not of whatever is open now. An empty one
    // means that there is no such base to go back to, and the step is skipped.
    if (const QString path = bench_.State.BaseKzProject.Path; !path.isEmpty()) {
        fileio::OpenFileLis(bench_, path);
        ExecRun::LoadBaseKzInputs(bench_);
        bench_.Hide<KzProjectEditor>();
    }
    if (const QString path = bench_.State.BaseProject.Path; !path.isEmpty()) {
        fileio::OpenFilePrj(bench_, path);
        // These are the steps by which the design first loaded this project, but with a known path
        // in place of a question to the user. The water quality again comes before the inputs.
        if (!HoldsTypedFlow(bench_)) {
            bench_.LoadHidden<ProjectEditor>().TakeWaterQualityFromIkw();
        }
        ExecRun::LoadBaseLorvenInputs(bench_);
        bench_.Hide<ProjectEditor>();
    }
    return true;
}

DesignEntries DesignSetupWindow::Entries() const {
    using Storms = DesignEntries::Storms;
    DesignEntries entries{.Duration = duration_->text(),
                          .ReturnPeriodAmounts = TextsOf(amounts_),
                          .StormRange = TextsOf(stormRangeBoxes_),
                          .ResultsName = resultsName_->text()};
    // With neither option chosen, StormChoice keeps its default, the base storm, and
    // MakeDesignSetup ignores the duration and the amounts gathered above.
    if (stormValues_->isChecked() || stormRange_->isChecked()) {
        entries.StormChoice = stormRange_->isChecked() ? Storms::Range : Storms::SpecificValues;
    }
    for (const DesignVariable variable : kDesignVariables) {
        const VariableRow& row = variables_[variable];
        // The range texts are gathered even when the box isn't ticked; MakeDesignSetup then uses
        // the base text alone.
        entries.Variables[variable] = {row.Varied->isChecked(), TextsOf(row.Range),
                                       BaseText(variable, base_)};
    }
    return entries;
}

void DesignSetupWindow::Run() {
    // This has to come first: reopening the projects below would replace them while a batch is
    // still running.
    bench_.Batches().RefuseWhileRunning();
    if (reopenRequested_) {
        if (!ReopenBaseProjects()) {
            // The request stays set, so the next attempt to run tries the reopening again.
            return;
        }
        reopenRequested_ = false;
    }
    // No box has been checked yet. The function is called after the projects are saved, and a bad
    // entry throws from inside it, so the plan is refused before its runs start.
    actions_.Run([this] {
        // The base values that aren't varied are those of the files, as the window shows them.
        ShowBase();
        return MakeDesignSetup(Entries());
    });
}

void DesignSetupWindow::OnUnload() {
    // The editors were opened or hidden on behalf of this window, and they go with it however it
    // is unloaded.
    bench_.Unload<ProjectEditor>();
    bench_.Unload<KzProjectEditor>();
}

}  // namespace lorven
