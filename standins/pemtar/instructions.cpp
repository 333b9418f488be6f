/*
 * Turns the 52 fixed lines of inverse.cfg into a calibration job. The sedigraph line decides
 * whether flow or sediment is fitted, and with it the measured file, the block of value lines and
 * the table of setters. The project is read first, and each value line then leaves its parameter
 * alone, overwrites it in the model or adds it to the unknowns. An unknown carries its setter
 * along, so that the search can later apply trial values to a copy of the model.
 */
#include "standins/pemtar/instructions.h"

#include <algorithm>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/text_file.h"
#include "standins/common/standin.h"
#include "standins/common/strip_inputs.h"

namespace lorven::standin {
namespace {

constexpr const char* kFile = "inverse.cfg";
constexpr int kLineCount = 52;

// Line numbers, counted from 1.
constexpr int kProjectLine = 2;
constexpr int kFittedFileLine = 5;
constexpr int kHydrographLine = 8;
constexpr int kSedigraphLine = 11;
constexpr int kIterationsLine = 14;
constexpr int kFirstFlowLine = 28;
constexpr int kFirstSedimentLine = 40;

using Setter = void (*)(ProjectModel&, double);

// The two member pointers are template arguments, so each instance is an ordinary function without
// state and fits the Setter type.
template <auto Record, auto Field>
void SetField(ProjectModel& model, double value) {
    model.*Record.*Field = value;
}

template <auto Field>
void SetInAllSegments(ProjectModel& model, double value) {
    for (Segment& segment : model.OverlandFlow.Segments) {
        segment.*Field = value;
    }
}

// Moves the segments along with the end of the strip so that they keep their relative places:
// going from 10 m to 15 m puts a segment distance of 4 m at 6 m. The old length is needed for the
// ratio, so it must be overwritten last.
void SetLength(ProjectModel& model, double length) {
    for (Segment& segment : model.OverlandFlow.Segments) {
        segment.Distance *= Share(length, model.OverlandFlow.BufferLength);
    }
    model.OverlandFlow.BufferLength = length;
}

// Matched by position, not by name: entry n must set the parameter that CalibrationParameters
// lists at place n for this kind. Reordering one list without the other would change the wrong
// parameter.
constexpr Setter kFlowSetters[] = {
    SetField<&ProjectModel::Soil, &SoilParams::SatConductivity>,
    SetField<&ProjectModel::Soil, &SoilParams::WettingFrontSuction>,
    SetField<&ProjectModel::Soil, &SoilParams::SatWaterContent>,
    SetField<&ProjectModel::Soil, &SoilParams::InitWaterContent>,
    SetField<&ProjectModel::Soil, &SoilParams::MaxSurfaceStorage>,
    SetField<&ProjectModel::Soil, &SoilParams::PondingCheckFraction>,
    SetField<&ProjectModel::OverlandFlow, &OverlandFlowParams::StripWidth>,
    SetLength,
    SetInAllSegments<&Segment::Roughness>,
    SetInAllSegments<&Segment::Slope>,
};

constexpr Setter kSedimentSetters[] = {
    SetField<&ProjectModel::Vegetation, &VegetationParams::StemSpacing>,
    SetField<&ProjectModel::Vegetation, &VegetationParams::GrassManningN>,
    SetField<&ProjectModel::Vegetation, &VegetationParams::GrassHeight>,
    SetField<&ProjectModel::Vegetation, &VegetationParams::BareManningN>,
    SetField<&ProjectModel::Sediment, &SedimentParams::CoarseFraction>,
    SetField<&ProjectModel::Sediment, &SedimentParams::SedimentConc>,
    SetField<&ProjectModel::Sediment, &SedimentParams::DepositPorosity>,
    SetField<&ProjectModel::Sediment, &SedimentParams::MedianDiameter>,
    SetField<&ProjectModel::Sediment, &SedimentParams::ParticleDensity>,
};

/// Takes a line of the form "-1", "<value>" or "nan <min> <max>", each followed by a comment.
void TakeValueLine(const QString& line, const char* symbol, Setter set, Instructions& job) {
    // Only the part before the percent sign is split, so words in the comment can't pass for
    // limits.
    const QStringList words = line.section('%', 0, 0).split(' ', Qt::SkipEmptyParts);
    if (words.value(0) == "nan") {
        const std::optional<double> min = StrictNumber(words.value(1));
        const std::optional<double> max = StrictNumber(words.value(2));
        // Equal limits are refused as well, since they would leave nothing to search.
        if (!min || !max || *min >= *max) {
            throw Error(QString("%1 needs two limits, the lower one first.").arg(symbol), kFile);
        }
        job.Unknowns.push_back({symbol, set, *min, *max});
    } else if (const double value = LeadingNumber(line); value != -1) {
        set(job.Model, value);
    }
}

MeasuredSeries ReadMeasured(const QString& name) {
    Require(!name.isEmpty(), "No measured data file is named", kFile);
    MeasuredSeries rows = ReadMeasuredFile(name).Rows;
    // Cuts the series at the first row of weight 0, including rows after it that have a weight:
    // weights 1, 1, 0, 1 leave two rows. Without such a row nothing is removed.
    rows.erase(std::ranges::find(rows, 0, &MeasuredRow::Weight), rows.end());
    Require(rows.size() > 1, "A fit needs at least two measured rows with a weight", name);
    return rows;
}

}  // namespace

Instructions ReadInstructions() {
    const QStringList lines = ReadLines(kFile);
    Require(lines.size() == kLineCount, "The file must have 52 lines", kFile);
    const auto line = [&](int number) { return lines[number - 1].trimmed(); };

    // This placeholder in the sedigraph's place means that there is no sediment series to fit, so
    // the flow is fitted instead.
    const bool flow = line(kSedigraphLine) == "no_name.out";
    // An iteration count that isn't a whole number becomes 0, which Calibrate takes as a request
    // for its automatic budget.
    Instructions job{.Kind = flow ? CalibrationKind::Hydrograph : CalibrationKind::Sedigraph,
                     .Model = ReadStripProject(line(kProjectLine), ".."),
                     .Measured = ReadMeasured(line(flow ? kHydrographLine : kSedigraphLine)),
                     .Iterations = WholeNumber(LeadingNumber(line(kIterationsLine))).value_or(0),
                     .FittedParamFile = line(kFittedFileLine)};

    const int firstLine = flow ? kFirstFlowLine : kFirstSedimentLine;
    const Setter* setters = flow ? kFlowSetters : kSedimentSetters;
    for (int row = 0; const CalibrationParameter& parameter : CalibrationParameters(job.Kind)) {
        TakeValueLine(line(firstLine + row), parameter.Symbol, setters[row], job);
        ++row;
    }
    return job;
}

}  // namespace lorven::standin
