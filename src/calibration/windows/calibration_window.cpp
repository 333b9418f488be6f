/*
 * Shows the set-up window for fitting a hydrograph or a sedigraph, one class serving both kinds
 * through Describe and the parameter tables. Plan gathers the boxes and rows into a
 * CalibrationPlan, and Run checks it, saves what was typed in the editors, writes the
 * configuration and starts the calibrator in a console. The settings are shared by reference with
 * the advanced settings window. Callbacks that can run after this window has gone hold the Desktop
 * and not the window.
 */
#include "calibration/windows/calibration_window.h"

#include "calibration/coarse_check.h"
#include "calibration/windows/advanced_settings_window.h"
#include "calibration/windows/calibration_files.h"
#include "calibration/windows/measured_data_editor.h"
#include "calibration/windows/results_window.h"
#include "editors/windows/project_saving.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "platform/ui/console_window.h"

namespace lorven {
namespace {

constexpr int kHelpTopic = 40;
constexpr QSize kSize = TwipsSize(9700, 7400);

/// What sets the two windows apart, besides their parameters.
struct Description {
    // The name that the window is loaded under and looked up by, which must differ between the two
    // kinds.
    const char* Name;
    const char* Caption;
    MeasuredDataEditor::Texts Editor;
    QSize ResultsSize;
};

constexpr Description kHydrograph{
    CalibrationWindow::kHydrographName,
    "Inverse Calibration Hydrograph",
    {"Time (s), Flow (m3/s), Weigth (-)", "Runoff Files (*.txt) | *.txt"},
    TwipsSize(8820, 6820),
};
constexpr Description kSedigraph{
    CalibrationWindow::kSedigraphName,
    "Inverse Calibration Sedigraph",
    {"Time (s), Sediment (g/cm.s), Weigth (-)", "Runoff Files (*.txt)  | *.txt"},
    TwipsSize(8820, 6800),
};

const Description& Describe(CalibrationKind kind) {
    return kind == CalibrationKind::Hydrograph ? kHydrograph : kSedigraph;
}

}  // namespace

void CalibrationWindow::Open(Workbench& bench, CalibrationKind kind, InverseSettings& settings,
                             const std::optional<QString>& project) {
    auto& window =
        bench.Desk().LoadHiddenAs<CalibrationWindow>(Describe(kind).Name, bench, kind, settings);
    // Without a project the box keeps the text it has.
    if (project) {
        window.project_->setText(*project);
    }
    // The constructor does this too, but a window that was still loaded would otherwise show its
    // earlier choices.
    std::ranges::for_each(window.rows_, &ParameterRow::Reset);
    window.SetSize(kSize);
    window.Show();
    bench.Prompt().Message("Please open the file with the measured data");
    window.BrowseMeasuredFile();
}

CalibrationWindow::CalibrationWindow(Workbench& bench, CalibrationKind kind,
                                     InverseSettings& settings)
    : ChildWindow(bench.Desk(), Describe(kind).Caption, kSize),
      bench_(bench),
      kind_(kind),
      settings_(settings) {
    // Its project and measured data would now be another project's namesakes.
    connect(&bench, &Workbench::ProjectDirectoryMoved, this, &ChildWindow::Unload);
    SetContents(Column({
        MakeFileRows(),
        MakeHeading("Select parameter(s) to be changed or calibrated:"),
        Row({MakeParameterRows(), MakeCommands()}),
    }));
    // Only now: a box that is closed already would get no place in the tab order.
    std::ranges::for_each(rows_, &ParameterRow::Reset);
}

QLayout* CalibrationWindow::MakeFileRows() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kCloseRowSpacingPixels);
    AddRow(grid, {MakeLabel("Project Name"), project_,
                  MakeButton("cmdBrowsePRJ", "Browse", [this] { BrowseProject(); })});
    AddRow(grid, {MakeLabel(MeasuredFileLabel(kind_)), measured_,
                  MakeButton("cmdBrowseMEASHYD", "Browse", [this] { BrowseMeasuredFile(); }),
                  MakeButton("cmdEditMEASHYD", "Edit", [this] { EditMeasuredFile(); })});
    return grid;
}

QLayout* CalibrationWindow::MakeParameterRows() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kCloseRowSpacingPixels);
    ParameterRow::AddTitles(grid);
    // The rows are added in the table's order, and Plan copies them in that order, so an index
    // such as kCoarseRow fits both the table and the plan.
    for (const CalibrationParameter& parameter : CalibrationParameters(kind_)) {
        // The size is read before the row is added, so the first row gets 0 and COARSE gets 4.
        rows_.emplace_back(grid, rows_.size(), parameter.Label);
    }
    return grid;
}

QLayout* CalibrationWindow::MakeCommands() {
    QPushButton* run = MakeButton("cmdRunInvSim", "Run", [this] { Run(); });
    SetTextStyle(run, {.Bold = true});
    return Column({
        MakeWrappingButton(
            "cmdAdvSet", "Advanced Settings",
            [this] {
                // The object name marks the settings window as this one's. OnUnload compares it to
                // decide whether to unload that window as well.
                Desk().LoadHidden<AdvancedSettingsWindow>(Desk(), settings_).Open(objectName());
            }),
        run,
        MakeWrappingButton("Command3", "Calibration Results", [this] { ShowResults(); }),
        MakeButton("Command1", "Cancel", [this] { Cancel(); }),
        MakeHelpButton(kHelpTopic, "Command2"),
    });
}

void CalibrationWindow::BrowseProject() {
    // A cancelled dialog leaves the project's name as it was, whereas BrowseMeasuredFile then
    // replaces its text by kNoMeasuredFile.
    if (const std::optional<QString> name = BrowseProjectRelativeFile(bench_)) {
        project_->setText(*name);
    }
}

void CalibrationWindow::BrowseMeasuredFile() {
    measured_->setText(PickInvMeasuredFile(bench_).value_or(kNoMeasuredFile));
}

void CalibrationWindow::EditMeasuredFile() {
    bench_.LoadHidden<MeasuredDataEditor>().Open(MeasuredFile(), Describe(kind_).Editor);
}

QString CalibrationWindow::MeasuredFile() const {
    // Worked out from the box at each call, so a name that was typed counts as much as one that
    // was picked.
    return bench_.Directory.NameFor(measured_->text());
}

CalibrationPlan CalibrationWindow::Plan() const {
    CalibrationPlan plan{.Kind = kind_,
                         .WorkingDir = CalibrationWorkingDir(bench_),
                         // The calibrator is given the name as the project directory knows it.
                         .ProjectName = bench_.Directory.NameFor(project_->text()),
                         .MeasuredFile = MeasuredFile(),
                         .Settings = settings_};
    std::ranges::transform(rows_, std::back_inserter(plan.Rows), &ParameterRow::Setting);
    return plan;
}

// Goes from checks to saving to writing to starting, and the order matters: a step that throws or
// returns keeps the later ones from happening. The editors must be saved before the calibrator
// starts, as it reads files and not windows.
void CalibrationWindow::Run() {
    if (auto* advanced = bench_.Find<AdvancedSettingsWindow>()) {
        // Puts the settings in force back into the boxes, so that the window doesn't show unsaved
        // text that the run won't use.
        advanced->Fill();
    }
    const CalibrationPlan plan = Plan();
    // Two calibrators write the same files, and nobody could tell whose results they hold.
    if (ConsoleWindow::IsRunning(&bench_.Main(), InverseFolder(plan.WorkingDir).CommandFile())) {
        throw Error(
            "A calibration is still running. Wait until it has finished, or close its console.");
    }
    // Nothing is saved, written or started for a calibration that can't begin. The measured file
    // may be missing only while the editor holds the rows that it is about to save there.
    RequireInverseCfg(plan, bench_.Directory);
    if (auto* editor = bench_.Find<MeasuredDataEditor>();
        !editor || !editor->HoldsTypedRowsOf(plan.MeasuredFile)) {
        // Skipped when the editor holds typed rows for this very file, because SaveTypedRowsOf
        // writes them further down.
        RequireMeasuredFile(plan, bench_.Directory);
    }
    // The calibrator reads the project's files: what was typed into its editors is saved first.
    if (IsOpenProject(plan) && !fileio::SaveTypedPrjForRun(bench_)) {
        return;
    }
    // So does it read the measured series, never the editor's rows.
    if (auto* editor = bench_.Find<MeasuredDataEditor>();
        editor && !editor->SaveTypedRowsOf(plan.MeasuredFile)) {
        // By now the project may have been saved already, but inverse.cfg is untouched and no
        // calibrator has started.
        fileio::RunNotStarted(bench_, editor);
        return;
    }
    // Written before the coarse check, so inverse.cfg holds the new plan even when that check then
    // stops the start.
    WriteInverseCfg(plan, bench_.Directory);
    bench_.Hide<CalibrationResultsWindow>();
    // The check must not run for a hydrograph, whose rows 4 and 7 are SM and VL instead of COARSE
    // and DP.
    if (kind_ == CalibrationKind::Hydrograph || PassesCoarseDpCheck(plan)) {
        RunInverseBatch(InverseFolder(plan.WorkingDir));
    }
}

bool CalibrationWindow::IsOpenProject(const CalibrationPlan& plan) const {
    // Compares full paths, since the plan has only a name. When another project is open, its typed
    // changes are left alone by the run.
    return bench_.Strip.IsNamed() &&
           SameFile(bench_.Directory.PathOf(plan.ProjectName), bench_.Strip.SavePath());
}

bool CalibrationWindow::PassesCoarseDpCheck(const CalibrationPlan& plan) const {
    const CoarseDpVerdict verdict = CheckCoarseDp(plan.Rows[kCoarseRow], plan.Rows[kDiameterRow]);
    // The message and the decision are separate: a verdict can carry a message and still let the
    // calibration start.
    if (!verdict.Message.isEmpty()) {
        Prompt().Message(verdict.Message);
    }
    return verdict.Start;
}

void CalibrationWindow::RunInverseBatch(const InverseFolder& folder) {
    // Writing the command file records when this calibration began, and RefuseOldResult judges
    // results by that time. It therefore has to wait until nothing can stop the start any more.
    const QString commandFile = folder.WriteCommandFile();
    bench_.Hide<AdvancedSettingsWindow>();
    // Run asks IsRunning about the same main window and command file, so both must be given here
    // in the same form. The callback holds the Desktop because this window may be unloaded before
    // the calibrator ends.
    ConsoleWindow::Start(&bench_.Main(), commandFile, folder.Path(),
                         [&desktop = Desk()] { desktop.LookAtShownFiles(); });
}

void CalibrationWindow::ShowResults() {
    Desktop& desktop = Desk();
    bench_.Hide<AdvancedSettingsWindow>();
    // The results window can outlast this one, so its callback looks for a calibration window
    // again and doesn't capture this one.
    desktop
        .LoadHidden<CalibrationResultsWindow>(desktop, [&desktop] { RestoreAfterResults(desktop); })
        .Open(InverseFolder(CalibrationWorkingDir(bench_)), settings_.FittedParamName,
              Describe(kind_).ResultsSize);
}

void CalibrationWindow::RestoreAfterResults(const Desktop& desktop) {
    // The hydrograph window comes first. If it isn't loaded or has no project, the sedigraph
    // window is taken, and if that isn't loaded either, nothing is restored.
    auto* window = desktop.Find<CalibrationWindow>(kHydrographName);
    if (!window || window->project_->text() == kNoProject) {
        window = desktop.Find<CalibrationWindow>(kSedigraphName);
    }
    // It keeps the size that it was opened at, or that the user has given it since.
    if (window) {
        window->ReturnToNormalState();
    }
}

void CalibrationWindow::OnUnload() {
    // Its settings would otherwise act on a calibration that is no longer shown.
    if (auto* advanced = bench_.Find<AdvancedSettingsWindow>();
        advanced && advanced->BelongsTo(objectName())) {
        // Reached only if the settings window was last opened from here; one that was opened from
        // the other calibration window stays.
        advanced->Unload();
    }
}

void CalibrationWindow::Cancel() {
    Unload();
    // Cancelling the sedigraph window also unloads a hydrograph window that is showing, while a
    // hidden one stays loaded.
    if (ChildWindow* hydrograph = Desk().Find(kHydrographName);
        hydrograph && !hydrograph->isHidden()) {
        hydrograph->Unload();
    }
}

}  // namespace lorven
