/*
 * Loads a filter-strip project into one model and, as a separate step, checks that the strip
 * simulation can calculate with it. Reading starts with the project file, whose names lead to the
 * other inputs; the checks then work on the filled model alone and use the file names just for
 * their messages. Both steps throw at the first problem, so a caller gets either a complete result
 * or one Error.
 */
#include "standins/common/strip_inputs.h"

#include <algorithm>

#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/series_files.h"
#include "standins/common/standin.h"

namespace lorven::standin {
namespace {

// The series readers hand back a warning where others might go on; a model run without a user to
// ask treats it as an error.
void RefuseOnWarning(const std::optional<QString>& warning) {
    if (warning) {
        throw Error(*warning);
    }
}

bool IsFraction(double value) {
    return value >= 0 && value <= 1;
}

void CheckSeries(const Series& points, const QString& file) {
    // Equal times pass, so a rate may jump at one moment. An empty series passes as well and
    // stands for no rain or no inflow.
    Require(std::ranges::is_sorted(points, {}, &SeriesPoint::Time), "Times must not go back", file);
    for (const SeriesPoint& point : points) {
        Require(point.Time >= 0 && point.Rate >= 0, "Times and rates can't be negative", file);
    }
}

void CheckStrip(const OverlandFlowParams& flow, const QString& file) {
    Require(flow.StripWidth > 0 && flow.BufferLength > 0,
            "The strip's width and length must be above 0", file);
    // MakeCells in the strip model searches up to the last segment and falls back on it, so there
    // has to be one.
    Require(!flow.Segments.empty(), "The strip needs a segment", file);
    for (const Segment& segment : flow.Segments) {
        Require(segment.Roughness > 0 && segment.Slope > 0,
                "The roughness and the slope of every segment must be above 0", file);
    }
}

}  // namespace

ProjectModel ReadStripProject(const QString& path, const QString& folder) {
    // The name is checked before the folder is put in front of it; otherwise a missing name would
    // turn into a path. It is asked for only when its file is about to be read.
    const auto input = [&](const QString& name, const char* key) {
        return FullPath(folder, NamedFile(name, key, path));
    };
    ProjectModel model;
    // A reference, so that it shows the names that ReadPrjFile fills in on the next line.
    const ProjectFileList& files = model.ProjectFiles;
    const bool namesIwq = fileio::ReadPrjFile(FullPath(folder, path), model.ProjectFiles);
    fileio::ReadIkwFile(input(files.Ikw, "ikw"), model.OverlandFlow);
    fileio::ReadIsoFile(input(files.Iso, "iso"), model.Soil);
    fileio::ReadIgrFile(input(files.Igr, "igr"), model.Vegetation);
    fileio::ReadIsdFile(input(files.Isd, "isd"), model.Sediment);
    RefuseOnWarning(fileio::ReadIrnFile(input(files.Irn, "irn"), model.Rainfall));
    RefuseOnWarning(fileio::ReadIroFile(input(files.Iro, "iro"), model.Runoff));

    // The working projects of an analysis keep the flag, but name no .iwq file.
    if (namesIwq && model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        // The flag tested here comes from the .ikw file, which therefore has to be read first.
        fileio::ReadIwqFile(input(files.Iwq, "iwq"), model.WaterQuality);
    } else {
        model.OverlandFlow.WqOption = WaterQualityOption::None;
    }
    return model;
}

void CheckStripInputs(const ProjectModel& model) {
    const ProjectFileList& files = model.ProjectFiles;
    CheckStrip(model.OverlandFlow, files.Ikw);

    const SoilParams& soil = model.Soil;
    Require(std::min({soil.SatConductivity, soil.WettingFrontSuction, soil.MaxSurfaceStorage}) >= 0,
            "Conductivity, suction and surface storage can't be negative", files.Iso);
    Require(IsFraction(soil.SatWaterContent) && IsFraction(soil.InitWaterContent),
            "Water contents must lie between 0 and 1", files.Iso);

    const VegetationParams& grass = model.Vegetation;
    Require(std::min({grass.StemSpacing, grass.GrassManningN, grass.GrassHeight,
                      grass.BareManningN}) > 0,
            "Stem spacing, grass height and both roughnesses must be above 0", files.Igr);

    const SedimentParams& sediment = model.Sediment;
    // A porosity of exactly 1 is excluded because the strip model divides by a bulk density that
    // contains 1 - porosity.
    Require(IsFraction(sediment.CoarseFraction) && IsFraction(sediment.DepositPorosity) &&
                sediment.DepositPorosity < 1,
            "The coarse fraction and the porosity must lie between 0 and 1", files.Isd);
    Require(sediment.SedimentConc >= 0, "The concentration can't be negative", files.Isd);
    Require(sediment.MedianDiameter > 0 && sediment.ParticleDensity > 1,
            "Particles need a diameter above 0 and a density above that of water", files.Isd);

    CheckSeries(model.Rainfall.Points, files.Irn);
    CheckSeries(model.Runoff.Points, files.Iro);
    Require(
        LeadingNumber(model.Runoff.SourceWidth) > 0 && LeadingNumber(model.Runoff.SourceLength) > 0,
        "The source area's width and length must be above 0", files.Iro);

    // These checks run even when no .iwq file was read, so the default values have to pass them.
    const WaterQualityParams& quality = model.WaterQuality;
    Require(std::min({quality.Kd, quality.Koc, quality.OrganicCarbonPct}) >= 0 &&
                IsFraction(quality.ClayPct / 100),
            "Sorption values can't be negative, and clay must lie between 0 and 100 %", files.Iwq);
}

}  // namespace lorven::standin
