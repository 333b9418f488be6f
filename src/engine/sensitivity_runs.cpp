/*
 * Runs the sensitivity batches, either one parameter at a time or over a full grid. For single
 * parameters, PlanSweeps turns the ticked ranges into sweeps, RunOneAtATime asks for a result file
 * for each, and RunSweep writes the header, the base run and the steps. For the grid, GridPoints
 * builds the combinations and RunMultiDimSensitivity runs them into one file, after the base
 * values. A plan with too many steps is refused before the WorkingSet is created.
 */
#include "engine/sensitivity_runs.h"

#include <utility>

#include "engine/param_values.h"
#include "engine/result_file.h"
#include "engine/step_range.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "project/numbers.h"

namespace lorven::ExecRun {
namespace {

constexpr const char* kNoFileChosen = "Cancelling the Sensitivity Simulations, the filename was: ";
constexpr const char* kRangeColumns = " Parameter   Base    Min   Max  Increment";

struct ParamNames {
    const char* Label;
    const char* ResultFile;
};
// Indexed by parameter, so the order has to be that of the parameter constants.
constexpr std::array<ParamNames, kParamCount> kParamNames = {{
    {"CN", "kzCNsens.sen"},
    {"K", "kzKsens.sen"},
    {"C", "kzCsens.sen"},
    {"P", "kzPsens.sen"},
    {"VKS", "isoKSsens.sen"},
    {"ThetaI", "isoThetaIsens.sen"},
    {"dp", "isdDpsens.sen"},
    {"SS", "igrSSsens.sen"},
}};

WorkingSetLayout SensitivityLayout(AnalysisMode mode) {
    return {.Mode = mode, .AlsoDeleted = {"inputs\\uncert.inp", "output\\uncert.iro"}};
}

QString RangeLine(int param, const SensitivityRange& range) {
    return QString(" %1  %2  %3  %4  %5 ")
        .arg(PlainText(param), PlainText(range.SensBase), PlainText(range.SensMin),
             PlainText(range.SensMax), PlainText(range.SensIncrement));
}

Error TooManySteps(int param) {
    return Error(QString("The increment of %1 is too small for its range: it gives more than %2 "
                         "steps.")
                     .arg(kParamNames[param].Label)
                     .arg(kMaxBatchRuns));
}

// One parameter at a time.

/// The runs of one parameter. The steps are numbered from 0 to LastStep.
struct Sweep {
    int Param;
    SensitivityRange Range;
    int LastStep;
    // Empty until RunOneAtATime has asked for the file.
    QString ResultPath;
};

/// A parameter whose increment is 0 gets no runs, and so no result file either.
std::vector<Sweep> PlanSweeps(const SensitivityPlan& plan, AnalysisMode mode) {
    std::vector<Sweep> sweeps;
    for (int param = FirstParam(mode); param < kParamCount; ++param) {
        const SensitivityRange& range = plan[param];
        if (!range.Selected || range.SensIncrement == 0) {
            continue;
        }
        // From 60 to 90 by 10 the quotient is 3, so steps 0 to 3 give the four values 60, 70, 80
        // and 90.
        const std::optional<int> lastStep =
            WholeNumber((range.SensMax - range.SensMin) / range.SensIncrement);
        if (!lastStep) {
            throw TooManySteps(param);
        }
        sweeps.push_back({param, range, *lastStep});
    }
    return sweeps;
}

// Called when no sweep was planned, so a ticked parameter found here must have an increment of 0.
// Parameters below the first one of this mode are passed over.
Error NothingToRun(const SensitivityPlan& plan, AnalysisMode mode) {
    const bool ticked = std::any_of(plan.begin() + FirstParam(mode), plan.end(),
                                    [](const SensitivityRange& range) { return range.Selected; });
    return Error(ticked ? "Every ticked parameter has an increment of 0, so nothing was run. "
                          "Enter an increment for the parameters to vary."
                        : "No parameter is ticked, so nothing was run. Tick the parameters to "
                          "vary.");
}

QStringList SweepHeader(const BaseProjects& base, const Sweep& sweep, AnalysisMode mode) {
    const bool bothModels = mode == AnalysisMode::BothModels;
    const QString indent = bothModels ? " " : "";
    return {indent + "Input Sensitivity parameters:", indent + kRangeColumns,
            RangeLine(sweep.Param, sweep.Range),
            BaseProjectsLine(bothModels ? base.KzProjectName : "LORV ONLY simulation",
                             base.LorvenProjectName)};
}

// Makes LastStep + 2 runs unless cancelled: the base values first, then steps 0 to LastStep. The
// other parameters keep their base values, apart from a water content above saturation.
void RunSweep(const Batch& batch, const WorkingSet& files, const Sweep& sweep, AnalysisMode mode) {
    const ProjectModel& base = batch.Base.Model;
    const ParamValues startInputs = ParamValuesOf(base, mode);
    // For the filter strip alone, a sweep of the diameter gives the base run the user's particle
    // class too, so that it compares with the steps.
    const auto runWith = [&](const ParamValues& inputs) {
        return files.Run(
            WithParamValuesAndSediment(base, inputs, mode, sweep.Param == kParticleDiameter));
    };
    WriteLines(sweep.ResultPath, SweepHeader(batch.Base, sweep, mode));
    batch.Control.StartRuns();

    RunResult run = runWith(startInputs);
    // Checked before the row is written, so a run during which the batch was cancelled leaves no
    // row.
    if (batch.Control.CancelRequested()) {
        return;
    }
    SaveFirstSimResults(run, startInputs, base.OverlandFlow.BufferLength, sweep.ResultPath);

    for (int step = 0; step <= sweep.LastStep; ++step) {
        emit batch.Control.RunStarting(step, run.ReturnCode);
        ParamValues runInputs = startInputs;
        // Computed from the step number, not by adding up increments, so rounding errors don't
        // accumulate. Steps past a limit repeat the limit's value.
        runInputs[sweep.Param] =
            ParamLimits[sweep.Param].Clamp(step * sweep.Range.SensIncrement + sweep.Range.SensMin);
        // Needed in every sweep, not just that of the water content, because the base value itself
        // may exceed saturation.
        CapWaterContent(runInputs, base.Soil);
        run = runWith(runInputs);
        if (batch.Control.CancelRequested()) {
            return;
        }
        AppendSimResults(run, runInputs, sweep.ResultPath);
    }
}

void RunOneAtATime(const Batch& batch, const SensitivityPlan& plan, AnalysisMode mode) {
    std::vector<Sweep> sweeps = PlanSweeps(plan, mode);
    const WorkingSet files(batch, SensitivityLayout(mode));
    if (sweeps.empty()) {
        files.CleanUp();
        throw NothingToRun(plan, mode);
    }
    // Asks for the files of all sweeps first, so that no question comes between the runs.
    for (Sweep& sweep : sweeps) {
        sweep.ResultPath =
            files.ChooseResultFile(kParamNames[sweep.Param].ResultFile, kNoFileChosen);
    }
    for (const Sweep& sweep : sweeps) {
        RunSweep(batch, files, sweep, mode);
        // RunSweep returns alike whether it finished or was cancelled, so this has to be asked
        // again here.
        if (batch.Control.CancelRequested()) {
            return;
        }
    }
    files.CleanUp();
}

// The full grid.

std::vector<double> GridAxis(int param, const SensitivityRange& range, double baseValue) {
    // An axis of one value leaves the number of grid points unchanged.
    if (!range.Selected) {
        return {HeldValue(param, baseValue)};
    }
    // A one-at-a-time batch passes over such a parameter; the grid refuses it.
    if (range.SensIncrement == 0) {
        throw Error(QString("The increment of %1 is 0. Enter another one, or don't vary %1.")
                        .arg(kParamNames[param].Label));
    }
    std::optional<std::vector<double>> values =
        StepRange{range.SensMin, range.SensMax, range.SensIncrement}.Values(kMaxBatchRuns);
    if (!values) {
        throw TooManySteps(param);
    }
    // Steps beyond a limit land on it and stay separate points, so the grid can hold equal ones.
    for (double& value : *values) {
        value = ParamLimits[param].Clamp(value);
    }
    return *values;
}

// Grows the grid axis by axis from a single point: axes of 3 and 4 values take it to 3 and then 12
// points. The last varied parameter changes fastest.
std::vector<ParamValues> GridPoints(const SensitivityPlan& plan, const ParamValues& startInputs) {
    std::vector<ParamValues> points{startInputs};
    for (int param = 0; param < kParamCount; ++param) {
        const std::vector<double> axis = GridAxis(param, plan[param], startInputs[param]);
        if (points.size() * axis.size() > kMaxBatchRuns) {
            throw Error(QString("The grid has more than %1 points. Vary fewer parameters, or take "
                                "larger increments.")
                            .arg(kMaxBatchRuns));
        }
        // The exchange hands the old list to the loop and leaves points empty for the new one.
        // Each point is a copy, in which just this axis's entry changes.
        for (ParamValues point : std::exchange(points, {})) {
            for (const double value : axis) {
                point[param] = value;
                points.push_back(point);
            }
        }
    }
    return points;
}

QStringList GridHeader(const BaseProjects& base, const SensitivityPlan& plan) {
    QStringList lines{" MULTi-Dimensional Sensitivity Analysis, Input Sensitivity parameters:",
                      QString(" ") + kRangeColumns};
    for (int param = 0; param < kParamCount; ++param) {
        if (plan[param].Selected) {
            lines << RangeLine(param, plan[param]);
        }
    }
    // The rows of a grid come from AppendSimResults alone, so the rainfall line and the column
    // names are written here. The rainfall is the project's, since no run has given one yet.
    return lines + QStringList{BaseProjectsLine(base.KzProjectName, base.LorvenProjectName),
                               RainfallAndLengthLine(base.Model.Source.RainDepth,
                                                     base.Model.OverlandFlow.BufferLength),
                               QString(" retv CN kzk kzc kzp isoks isothetai isdDp  igrss") +
                                   kOutputColumns};
}

}  // namespace

void RunSensitivityKzLorven(const Batch& batch, const SensitivityPlan& plan) {
    RunOneAtATime(batch, plan, AnalysisMode::BothModels);
}

void RunSensitivityLorvenOnly(const Batch& batch, const SensitivityPlan& plan) {
    RunOneAtATime(batch, plan, AnalysisMode::FilterStripOnly);
}

void RunMultiDimSensitivity(const Batch& batch, const SensitivityPlan& plan) {
    constexpr AnalysisMode kMode = AnalysisMode::BothModels;
    const ProjectModel& base = batch.Base.Model;
    const ParamValues startInputs = ParamValuesOf(base, kMode);
    // The base run goes first with the project's values as they are, neither clamped nor capped,
    // and isn't counted in the limit on grid points.
    std::vector<ParamValues> cases{startInputs};
    for (ParamValues point : GridPoints(plan, startInputs)) {
        CapWaterContent(point, base.Soil);
        cases.push_back(point);
    }
    const WorkingSet files(batch, SensitivityLayout(kMode));
    const QString resultPath = files.ChooseResultFile("MULTDimSens.msn", kNoFileChosen);
    WriteLines(resultPath, GridHeader(batch.Base, plan));

    batch.Control.StartRuns();
    RunResult run;
    for (int number = 0; const ParamValues& runInputs : cases) {
        emit batch.Control.RunStarting(number++, run.ReturnCode);
        run = files.Run(WithParamValues(base, runInputs, kMode));
        if (batch.Control.CancelRequested()) {
            return;
        }
        AppendSimResults(run, runInputs, resultPath);
    }
    files.CleanUp();
}

}  // namespace lorven::ExecRun
