/*
 * Runs the model once for each combination of a storm and a value of a design variable, and writes
 * a results file for ReadDesignResults. RunDesignSimulations lists the cases, writes the header,
 * then for each case derives a model from the base, runs it and appends a row. Header and
 * SaveDesignRunResults must keep to the line and field positions that the reader expects.
 */
#include "design/design_runs.h"

#include "design/design_results.h"
#include "engine/working_set.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::DesignRoutines {
namespace {

using ExecRun::RunResult;
using ExecRun::WorkingSet;

/// A strip of another length is cut into this many equal segments.
constexpr int kDesignSegments = 10;

// One run. Only the named variable departs from the base strip; the other keeps its base value.
struct DesignCase {
    double Rainfall;
    DesignVariable Variable;
    double Value;
};

// Lists storm by storm, within a storm variable by variable, and within a variable in the order of
// its range. Two storms with 3 lengths and 2 spacings make 10 cases. The reader relies on this
// order to tell storms of equal depth apart.
std::vector<DesignCase> DesignCases(const DesignSetup& setup, double baseRainfall) {
    std::vector<DesignCase> cases;
    for (const double amount : setup.StormAmounts) {
        // The base storm can't be given another duration.
        if (amount < 0 && setup.StormDuration > 0) {
            break;
        }
        for (const DesignVariable variable : kDesignVariables) {
            // A range that yields no list makes value() throw, so the setup must keep to the step
            // limit.
            const std::vector<double> values =
                setup.Ranges[variable].Values(kMaxDesignSteps).value();
            for (const double value : values) {
                cases.push_back({amount < 0 ? baseRainfall : amount, variable, value});
            }
        }
    }
    return cases;
}

/// Gives the strip the length, and throughout the mean roughness and slope of its segments.
void Resize(OverlandFlowParams& flow, double length) {
    Segment sum;
    for (const Segment& segment : flow.Segments) {
        sum.Roughness += segment.Roughness;
        sum.Slope += segment.Slope;
    }
    // Taken before the segments are cleared, for the means divide by it. It can't be 0, because
    // RunDesignSimulations rejects an empty strip.
    const int count = flow.SegmentCount();
    flow.BufferLength = length;
    flow.Segments.clear();
    // Each segment is given the distance of its far end, so counting starts at 1: a strip of 5 m
    // gets 0.5, 1.0 and so on up to 5.0.
    for (int i = 1; i <= kDesignSegments; ++i) {
        flow.Segments.push_back(
            {i * length / kDesignSegments, sum.Roughness / count, sum.Slope / count});
    }
}

// The model is a copy, so no case inherits changes from the one before. A duration of 0 keeps that
// of the base storm.
ProjectModel CaseModel(ProjectModel model, const DesignCase& design, double duration) {
    model.Source.RainDepth = design.Rainfall;
    if (duration > 0) {
        model.Source.StormDuration = duration;
    }
    if (design.Variable == kFilterLength) {
        Resize(model.OverlandFlow, design.Value);
    } else {
        model.Vegetation.StemSpacing = design.Value;
    }
    return model;
}

QStringList Header(const BaseProjects& base, const DesignSetup& setup) {
    QStringList lines{kDesignFileTitle,
                      " baselow, basehigh, baseinc; Filter Length & Media Spacing"};
    // The reader finds a range by the number of its variable, so filter length comes first, on the
    // third line of the file.
    for (const StepRange& range : setup.Ranges) {
        lines << JoinNumbers({range.First, range.Last, range.Increment}, ", ");
    }
    lines << "StrmDuration:, " + NumberText(setup.StormDuration) + ",  Amounts:  ";
    for (const double amount : setup.StormAmounts) {
        // The comma before each amount makes the first one field 3, counted from 0, which is where
        // the reader begins.
        lines.last() += ", " + NumberText(amount);
    }
    lines << "Base Info:, Rainfall (mm), Buffer Length (m) , -> , base kz= " + base.KzProjectName +
                 " , base vfs= " + base.LorvenProjectName
          << ' ' + PlainText(base.Model.Source.RainDepth) + ",  " +
                 PlainText(base.Model.OverlandFlow.BufferLength)
          << " retv, Rainfall, InPNum, InpValue, FldROmm, FldROm3, VFSROmm, VFSROm3, VFSINFm3, "
             "FldSEDkg, FldSEDconc, VFSSEDkg, VFSSEDconc, SDR, RDR";
    if (base.WaterQuality) {
        lines.last() += ", PDR";
    }
    return lines;
}

void SaveDesignRunResults(const RunResult& run, const DesignCase& design,
                          std::optional<double> pollutantRatio, const QString& path) {
    QString row = ' ' + JoinNumbers({static_cast<double>(run.ReturnCode), design.Rainfall,
                                     static_cast<double>(design.Variable), design.Value},
                                    ", ");
    // Without the balances, the pollutant ratio would stand in the column of the first of them.
    if (run.Summary) {
        // The first four fields and the nine output texts put the sediment ratio in field 13 and
        // the runoff ratio in field 14. A run without a summary ends after four fields and is read
        // as failed.
        row += ", " + run.Summary->OutputTexts.join(", ") + ", " +
               JoinNumbers({run.Summary->SedimentDeliveryRatio, run.Summary->RunoffDeliveryRatio},
                           ", ") +
               "  ";
        if (pollutantRatio) {
            row += ", " + PlainText(*pollutantRatio);
        }
    }
    // Appending after each run keeps the finished rows when a later run is cancelled or throws.
    AppendLines(path, {row});
}

}  // namespace

std::optional<double> ReadPollutantRatio(const QString& path) {
    const QStringList lines = FileExists(path) ? ReadLines(path) : QStringList();
    const auto heading = std::ranges::find_if(
        lines, [](const QString& line) { return line.contains("Runoff inflow reduction"); });
    // The value stands two lines below the heading. If the file or the heading is missing, the
    // index lies past the end and gives an empty string, hence no ratio.
    const QString reduction = lines.value(heading - lines.begin() + 2);
    // Blank, asterisks or a decimal comma would read as a leading 0, that is as no reduction.
    const qsizetype percentSign = reduction.indexOf(" % ");
    const std::optional<double> percent =
        percentSign < 0 ? std::nullopt : StrictNumber(QStringView(reduction).first(percentSign));
    if (!percent) {
        return std::nullopt;
    }
    // A reduction of 40 % leaves a ratio of 0.6.
    return 1 - *percent / 100;
}

QString DesignResultsPath(const BaseProjects& base, const DesignSetup& setup) {
    return JoinPath(base.ProjectDir, setup.DesignCsvPath);
}

void RunDesignSimulations(const Batch& batch, const DesignSetup& setup) {
    const BaseProjects& base = batch.Base;
    if (base.Model.OverlandFlow.Segments.empty()) {
        throw Error("The base strip has no segments.", base.Model.ProjectFiles.Ikw);
    }
    const bool pesticide =
        base.WaterQuality && base.Model.OverlandFlow.WqOption == WaterQualityOption::Pesticides;
    const WorkingSet files(batch,
                           {.Name = "design", .WaterQuality = pesticide, .RecordsKzLine = false});
    // Listed before the result file is written, so a setup that throws here leaves existing
    // results alone.
    const std::vector<DesignCase> cases = DesignCases(setup, base.Model.Source.RainDepth);
    const QString resultPath = DesignResultsPath(base, setup);
    files.CheckResultFile(resultPath);
    WriteLines(resultPath, Header(base, setup));

    batch.Control.StartRuns();
    // The first RunStarting has no earlier run to report and passes this -1.
    RunResult run{.ReturnCode = -1};
    for (int number = 0; const DesignCase& design : cases) {
        emit batch.Control.RunStarting(++number, run.ReturnCode);
        // The number already counts the run about to start: of 8 cases, the first reports 12 and
        // the last 100.
        emit batch.Control.PercentReached(100 * number / static_cast<int>(cases.size()));
        run = files.Run(CaseModel(base.Model, design, setup.StormDuration));
        // Checked before saving, so a cancelled run leaves no row and counts as not made.
        if (batch.Control.CancelRequested()) {
            return;
        }
        SaveDesignRunResults(
            run, design,
            pesticide ? ReadPollutantRatio(files.WaterQualitySummaryPath()) : std::nullopt,
            resultPath);
    }
    files.CleanUp();
}

}  // namespace lorven::DesignRoutines
