/*
 * Runs a Monte-Carlo batch: one simulation on the project's own values, then one for each sample
 * drawn from the chosen distributions. Both entry points check the sample count first and hand it
 * to a MonteCarloDriver, which serves a single batch. Its Run writes the header, then Simulate
 * draws the values, puts them into a copy of the project model, runs it and appends the row. The
 * draws advance the generator that the batch carries, so their order decides which numbers a seed
 * gives.
 */
#include "engine/monte_carlo.h"

#include "engine/param_values.h"
#include "engine/result_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/numbers.h"

namespace lorven::ExecRun {
namespace {

constexpr const char* kLogName = "LogFile.Log";

// Turns the typed number into a count, or throws with a message that names it and the limit. Both
// callers do this before they build a driver, so a bad count stops the batch before a file is
// written.
int CheckedSampleCount(double typed) {
    if (const std::optional<int> count = WholeNumber(typed)) {
        return *count;
    }
    throw Error(QString("The number of samples can't be %1; the most is %2.")
                    .arg(PlainText(typed))
                    .arg(kMaxBatchRuns));
}

double Sample(statdist::SubtractiveRandom& random, const ParamDistribution& distribution, int sim) {
    const auto [first, second, third] = distribution.Params;
    switch (distribution.Code) {
    case Distribution::Normal:
        return statdist::SampleNormal(random, sim, first, second);
    case Distribution::LogNormal:
        return statdist::SampleLogNormal(random, sim, first, second);
    case Distribution::Triangular:
        // The stored parameters have the peak first, while the sampler wants the minimum first:
        // {5, 2, 9} becomes minimum 2, peak 5, maximum 9.
        return statdist::SampleTriangular(random, second, first, third);
    case Distribution::Uniform:
        return statdist::SampleUniform(random, first, second);
    default:
        throw Error("Error Check - " + NumberText(static_cast<int>(distribution.Code)));
    }
}

class MonteCarloDriver {
public:
    MonteCarloDriver(const Batch& batch, const UncertaintyPlan& plan, AnalysisMode mode)
        : batch_(batch),
          plan_(plan),
          mode_(mode),
          baseValues_(ParamValuesOf(batch.Base.Model, mode)),
          files_(batch, {.Mode = mode,
                         .BaseSediment = !BothModels() && !DiameterVaried(),
                         // The log is written beside the result rows: they must not share a file.
                         .AlsoWritten = plan.WriteLog ? QStringList{kLogName} : QStringList{}}) {}

    void Run(int sampleCount) {
        if (plan_.WriteLog) {
            WriteLines(LogPath(), {" Messages for debugging"}, WriteMode::Plain);
        }
        if (std::ranges::none_of(plan_.Distributions, &ParamDistribution::Varied)) {
            throw Error(
                "No parameter is ticked with a distribution set, so nothing was run. Tick the "
                "parameters to vary and set their distributions.");
        }
        resultPath_ = files_.ChooseResultFile(
            "UncResults.txt", "Canceled the Uncertainty Simulations, the Filename was -> ");
        WriteLines(resultPath_, Header());

        batch_.Control.StartRuns();
        // Run 0 is the base run and the bound is inclusive: 100 samples make 101 runs, and a count
        // of 0 leaves just the base run.
        for (int sim = 0; sim <= sampleCount; ++sim) {
            Simulate(sim);
            // Asked after Simulate has written the row, so the run during which the batch was
            // cancelled is still in the file. The early return passes over CleanUp.
            if (batch_.Control.CancelRequested()) {
                return;
            }
        }
        files_.CleanUp();
    }

private:
    bool BothModels() const { return mode_ == AnalysisMode::BothModels; }
    bool DiameterVaried() const { return plan_.Distributions[kParticleDiameter].Varied(); }
    QString LogPath() const { return JoinPath(batch_.Base.ProjectDir, kLogName); }

    void WriteDebugLog(const char* step, int sim, const QString& rest = {}) const {
        if (plan_.WriteLog) {
            AppendLines(LogPath(), {step + NumberText(sim) + rest});
        }
    }

    QStringList Header() const {
        QStringList lines{
            " Input Probability distributions: 0=Normal, 1=Lognormal, 2=triangular, 3=Uniform",
            "  Parmeter   On-Distribution    Paramters: Mean , dist parms"};
        // A parameter that isn't varied is listed too, with the code -1. Three numbers follow
        // whatever the distribution, though Normal, LogNormal and Uniform use just the first two.
        for (int param = FirstParam(mode_); param < kParamCount; ++param) {
            const ParamDistribution& distribution = plan_.Distributions[param];
            lines << QString(" %1  %2").arg(param).arg(static_cast<int>(distribution.Code));
            for (const double value : distribution.Params) {
                lines.last() += "  " + PlainText(value);
            }
        }
        return lines << BaseProjectsLine(BothModels() ? batch_.Base.KzProjectName : "NO KZ INPUTS",
                                         batch_.Base.LorvenProjectName);
    }

    // Varied parameters are drawn in index order and a held one takes no draw, so varying one more
    // shifts the numbers that the later ones get.
    ParamValues Draw(int sim) const {
        ParamValues values = baseValues_;
        for (int param = FirstParam(mode_); param < kParamCount; ++param) {
            WriteDebugLog("Setting sim: ", sim, " parameters");
            const ParamDistribution& distribution = plan_.Distributions[param];
            // A draw outside the limits is clamped, not drawn again, so samples can pile up at a
            // limit.
            values[param] = distribution.Varied()
                                ? ParamLimits[param].Clamp(Sample(batch_.Random, distribution, sim))
                                : HeldValue(param, baseValues_[param]);
        }
        // Has to follow the loop, once the water content has been drawn or held.
        CapWaterContent(values, batch_.Base.Model.Soil);
        return values;
    }

    /// The base run already has the particle class that the samples will have.
    ProjectModel BaseRunModel() const {
        ProjectModel model = batch_.Base.Model;
        // The same test as in WithParamValuesAndSediment, here on the base diameter. Just the
        // class changes; the median diameter of the strip's sediment stays the project's.
        if (BothModels() ? model.Source.ParticleDiameter > 0 : DiameterVaried()) {
            model.Sediment.ParticleClass = kUserParticleClass;
        }
        return model;
    }

    void Simulate(int sim) {
        const ProjectModel& base = batch_.Base.Model;
        WriteDebugLog("Executing sim: ", sim);
        emit batch_.Control.RunStarting(sim, lastReturnCode_);
        const ParamValues values = sim == 0 ? baseValues_ : Draw(sim);

        WriteDebugLog("Saving sim: ", sim, " parameters");
        const RunResult run = files_.Run(
            sim == 0 ? BaseRunModel()
                     : WithParamValuesAndSediment(base, values, mode_, DiameterVaried()));
        lastReturnCode_ = run.ReturnCode;
        WriteDebugLog("Completed sim: ", sim, " Return Value = " + PlainText(run.ReturnCode));

        if (sim == 0) {
            // Run 0 also writes the rainfall line and the column names, so it has to come first.
            SaveFirstSimResults(run, values, base.OverlandFlow.BufferLength, resultPath_);
        } else {
            AppendSimResults(run, values, resultPath_);
        }
        WriteDebugLog("Saved sim Data: ", sim);
    }

    const Batch& batch_;
    const UncertaintyPlan& plan_;
    AnalysisMode mode_;
    ParamValues baseValues_;
    // Must stay declared below plan_ and mode_: members are initialised in declaration order, and
    // the initialiser of files_ reads both through BothModels() and DiameterVaried().
    WorkingSet files_;
    QString resultPath_;
    int lastReturnCode_ = 0;
};

}  // namespace

void RunUncertaintyKzLorven(const Batch& batch, const UncertaintyPlan& plan) {
    // Each sample serves both models, so one count has to do for the two: 50 and 200 give 200
    // samples.
    const int sampleCount =
        CheckedSampleCount(std::max(plan.KzSampleCount, plan.LorvenSampleCount));
    MonteCarloDriver(batch, plan, AnalysisMode::BothModels).Run(sampleCount);
}

void RunUncertaintyLorvenOnly(const Batch& batch, const UncertaintyPlan& plan) {
    const int sampleCount = CheckedSampleCount(plan.LorvenSampleCount);
    MonteCarloDriver(batch, plan, AnalysisMode::FilterStripOnly).Run(sampleCount);
}

}  // namespace lorven::ExecRun
