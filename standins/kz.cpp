// Stand-in for the source-area model: kz PROJECT.lis, run in the project directory.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/parameter_files.h"
#include "project/project_files.h"
#include "project/series_files.h"
#include "project/source_area_file.h"
#include "standins/common/standin.h"

namespace lorven::standin {
namespace {

constexpr const char* kProgram = "kz";
// Hyetograph and Hydrograph both step through the storm by this count. It gives 37 rain points,
// with the closing one, and the count below gives 121 runoff points.
constexpr int kRainSteps = 36;
constexpr int kRunoffSteps = 120;

constexpr double kSecondsPerHour = 3600;
constexpr double kMmPerMeter = 1000;
constexpr double kMmPerInch = 25.4;
constexpr double kMetersPerFoot = 0.3048;
constexpr double kM2PerHectare = 10000;
/// A triangular unit hydrograph lasts this many times as long as it rises.
constexpr double kBaseToRise = 2.67;
constexpr double kDepositPorosity = 0.45;
constexpr double kQuartzDensity = 2.65;

/// When a storm type peaks and how broad its peak is, both as shares of the duration.
struct StormShape {
    double Peak;
    double Breadth;
};
// Storm type 1 is entry 0. The size follows StormTypeNames, so a name added there without a shape
// here still compiles, with zeros, and RainUntil would divide by a Breadth of 0.
constexpr std::array<StormShape, StormTypeNames.size()> kStormShapes = {
    {{0.42, 0.12}, {0.33, 0.25}, {0.5, 0.05}, {0.5, 0.08}}};

/// A rough median diameter for each of the SoilTextureNames, cm.
constexpr std::array<double, SoilTextureNames.size()> kTextureDiameters = {
    0.0003, 0.0005, 0.002, 0.0009, 0.0015, 0.005, 0.0018, 0.002, 0.003, 0.005, 0.007,
    0.009,  0.015,  0.008, 0.012,  0.016,  0.03,  0.009,  0.016, 0.03,  0.06};

double Peak(const Series& points) {
    // Needs at least one point, which both series built here have.
    return std::ranges::max(points, {}, &SeriesPoint::Rate).Rate;
}

/// The inputs, checked, with the values that are left to the model filled in.
SourceAreaParams ReadField(const QString& path) {
    SourceAreaParams field;
    if (const std::optional<QString> warning = fileio::ReadInpFile(path, field)) {
        throw Error(*warning);
    }
    Require(field.RainDepth >= 0, "The rainfall can't be negative", path);
    Require(field.CurveNumber > 0 && field.CurveNumber <= 100,
            "The curve number must be above 0 and at most 100", path);
    // RainUntil uses the type as an index without another check.
    Require(field.StormType >= 1 && field.StormType <= std::ssize(kStormShapes),
            "The storm type must be 1 to 4", path);
    Require(std::min({field.SourceArea, field.StormDuration, field.SlopeLength,
                      field.SlopeSteepness}) > 0,
            "Area, storm duration, slope length and slope must be above 0", path);

    // Looked up only when a value depends on it, so an unknown soil type is accepted if the
    // project gives both the diameter and the erodibility. Names and diameters are matched by
    // position, so both lists must keep the same order.
    const auto textureDiameter = [&] {
        const auto* texture =
            std::find(SoilTextureNames.begin(), SoilTextureNames.end(), field.SoilType);
        Require(texture != SoilTextureNames.end(), "The soil type is unknown", path);
        return kTextureDiameters[texture - SoilTextureNames.begin()];
    };
    if (field.ParticleDiameter == kModelChooses) {
        field.ParticleDiameter = textureDiameter();
    }
    // Goes by the texture's diameter even when the project gives a particle diameter of its own.
    // For a texture of 0.002 cm, which is 0.02 mm, and 2 % organic matter, K comes to about
    // 0.0438.
    if (field.Erodibility == kModelChooses) {
        // Silts erode most, and organic matter binds the soil.
        const double fromSilt = (std::log10(textureDiameter() * 10) + 1.659) / 0.7101;
        // A negative percentage counts as 2 %, and anything above 4 % as 4 %.
        const double organic =
            field.OrganicMatterPct < 0 ? 2 : std::min(field.OrganicMatterPct, 4.0);
        field.Erodibility =
            (0.0034 + 0.0405 * std::exp(-fromSilt * fromSilt / 2)) * (12 - organic) / 10;
    }
    // Follows the two steps above, so that it tests the values that the model will use.
    Require(std::min({field.Erodibility, field.CropFactor, field.PracticeFactor,
                      field.ParticleDiameter}) >= 0,
            "K, C, P and Dp can't be negative", path);
    return field;
}

/// The depth of rain that has fallen after `step` of the kRainSteps, mm.
double RainUntil(const SourceAreaParams& field, int step) {
    const StormShape shape = kStormShapes[field.StormType - 1];
    const auto curve = [&](double time) { return std::atan((time - shape.Peak) / shape.Breadth); };
    // An arctangent that is steepest at the peak, shifted and scaled so that step 0 gives 0 and
    // the last step gives the whole RainDepth. With a peak at 0.5, step 18 gives half of it. The
    // factor 1.0 keeps the division from being one of integers.
    return field.RainDepth * (curve(1.0 * step / kRainSteps) - curve(0)) / (curve(1) - curve(0));
}

double RainStepDuration(const SourceAreaParams& field) {
    return field.StormDuration * kSecondsPerHour / kRainSteps;
}

double RetentionMm(const SourceAreaParams& field) {
    // A curve number of 80 gives 63.5 mm, and 100 gives 0, so that all rain runs off.
    return 25400 / field.CurveNumber - 254;
}

/// The curve-number runoff of a depth of rain, both in mm.
double RunoffDepth(const SourceAreaParams& field, double rain) {
    // The first fifth of the retention runs off nothing. With 50 mm of rain and a curve number of
    // 80, the excess is 50 - 12.7 = 37.3 mm and the runoff 37.3² / 100.8, about 13.8 mm. Share
    // covers the case of no rain on a field without retention, which would be 0 / 0.
    const double excess = std::max(rain - 0.2 * RetentionMm(field), 0.0);
    return Share(excess * excess, excess + RetentionMm(field));
}

double RunoffVolume(const SourceAreaParams& field) {
    return RunoffDepth(field, field.RainDepth) / kMmPerMeter * field.SourceArea * kM2PerHectare;
}

Series Hyetograph(const SourceAreaParams& field) {
    const double duration = RainStepDuration(field);
    Series points;
    for (int step = 0; step < kRainSteps; ++step) {
        const double depth = (RainUntil(field, step + 1) - RainUntil(field, step)) / kMmPerMeter;
        points.push_back({Rounded(step * duration), Rounded(depth / duration)});
    }
    // A rain rate holds until the next point, so this one ends the last step. Without it, the
    // strip model would leave that step's rain out of its sum.
    points.push_back({Rounded(kRainSteps * duration), 0});
    return points;
}

/// A triangle for the runoff of each step of rain, added up and scaled to the storm's volume.
Series Hydrograph(const SourceAreaParams& field) {
    // The lag equation takes feet, inches and a slope in percent and gives hours, hence the
    // conversions around it.
    const double lag = kSecondsPerHour * std::pow(field.SlopeLength / kMetersPerFoot, 0.8) *
                       std::pow(RetentionMm(field) / kMmPerInch + 1, 0.7) /
                       (1900 * std::sqrt(100 * field.SlopeSteepness));
    const double rainStep = RainStepDuration(field);
    const double rise = rainStep / 2 + lag;
    const double base = kBaseToRise * rise;
    // The grid runs one rain step past the end of the last triangle, so the curve starts and ends
    // at 0.
    const double interval = (kRainSteps * rainStep + base) / kRunoffSteps;

    std::vector<double> shape(kRunoffSteps + 1);
    for (int step = 0; step < kRainSteps; ++step) {
        // The difference of two running totals, because what a step's rain yields depends on how
        // much fell before it.
        const double runoff = RunoffDepth(field, RainUntil(field, step + 1)) -
                              RunoffDepth(field, RainUntil(field, step));
        for (int i = 0; i <= kRunoffSteps; ++i) {
            const double age = i * interval - step * rainStep;
            // The lower of the rising and the falling side; both are 1 at the peak. Before the
            // triangle starts and after it ends, one of them is negative and counts as 0.
            shape[i] += runoff * std::max(std::min(age / rise, (base - age) / (base - rise)), 0.0);
        }
    }
    // As both ends are 0, the plain sum times the interval is the area under straight lines
    // between the points, which is how the strip model reads the inflow. Without runoff the scale
    // is 0, and so are all flows.
    const double scale =
        Share(RunoffVolume(field), std::accumulate(shape.begin(), shape.end(), 0.0) * interval);
    Series points;
    for (int i = 0; i <= kRunoffSteps; ++i) {
        points.push_back({Rounded(i * interval), Rounded(shape[i] * scale)});
    }
    return points;
}

/// The storm's erosivity in MJ.mm/(ha.h), from its runoff, from its rain, or from both.
double RainfallFactor(const SourceAreaParams& field, double peakFlow) {
    const double ofRain = 136.2 * std::pow(field.RainDepth / kMmPerInch, 1.51);
    // This form gives a total for the field, so it is divided by the area to match the other;
    // SoilLoss multiplies by the area again.
    const double ofRunoff =
        89.6 * std::pow(RunoffVolume(field) * peakFlow, 0.56) / field.SourceArea;
    switch (field.ErosionMethod) {
    case RainfallFactorMethod::Williams:
        return ofRunoff;
    case RainfallFactorMethod::Gleams:
        return ofRain;
    default:
        return (ofRain + ofRunoff) / 2;
    }
}

/// The universal soil loss equation, in kg. Without runoff nothing leaves the field.
double SoilLoss(const SourceAreaParams& field, double peakFlow) {
    // The steepness is a tangent, and the equation needs the sine. The topography factor is about
    // 1 for a slope of 0.09 that is 22.13 m long.
    const double sine = std::sin(std::atan(field.SlopeSteepness));
    const double topography =
        std::sqrt(field.SlopeLength / 22.13) * (65.41 * sine * sine + 4.56 * sine + 0.065);
    const double tonnesPerHectare = RainfallFactor(field, peakFlow) * field.Erodibility *
                                    topography * field.CropFactor * field.PracticeFactor;
    // The factor from rain alone is above 0 even when no water runs off, so the flow is tested
    // here.
    return peakFlow > 0 ? tonnesPerHectare * field.SourceArea * 1000 : 0;
}

// The spread is fixed at one unit of the natural logarithm, so a median equal to kCoarseDiameterCm
// makes half the sediment coarse. The concentration is stored in g/cm³, a thousandth of its value
// in g/L.
SedimentParams Sediment(const SourceAreaParams& field, double gramsPerLiter) {
    // Diameters are taken to be log-normal around the median.
    const double coarse =
        std::erfc(std::log(kCoarseDiameterCm / field.ParticleDiameter) / std::numbers::sqrt2) / 2;
    return {.ParticleClass = kUserParticleClass,
            .CoarseFraction = Rounded(coarse),
            .SedimentConc = Rounded(gramsPerLiter / 1000),
            .DepositPorosity = kDepositPorosity,
            .MedianDiameter = field.ParticleDiameter,
            .ParticleDensity = kQuartzDensity};
}

QStringList SeriesTable(const Series& points, const char* heading) {
    QStringList lines{"", TableHeading({"Time (s)", heading})};
    for (const SeriesPoint& point : points) {
        lines << TableLine({point.Time, point.Rate});
    }
    return lines;
}

void RunProject(const QString& project) {
    Say("Reading " + project);
    const KzProjectFileList files = fileio::ReadLisFile(project);
    const SourceAreaParams field = ReadField(NamedFile(files.Inp, "inp", project));
    const Series rain = Hyetograph(field);
    const Series runoff = Hydrograph(field);
    // The runoff has to be known first, since its peak enters the erosion.
    const double soilLoss = SoilLoss(field, Peak(runoff));
    // Kilograms per cubic meter equal grams per liter; without runoff the result is 0.
    const double concentration = Share(soilLoss, RunoffVolume(field));
    // The field is taken as a rectangle: 1 ha with a slope length of 100 m is 100 m wide.
    const double width = Rounded(field.SourceArea * kM2PerHectare / field.SlopeLength);

    // These lines are made before the first file is written, because ValueLine throws on a value
    // that isn't finite, and the files of an earlier run then stay as they were.
    const QStringList water{ValueLine(field.RainDepth, "mm", "Rainfall"),
                            ValueLine(RunoffDepth(field, field.RainDepth), "mm", "Runoff depth"),
                            ValueLine(RunoffVolume(field), "m3", "Runoff volume"),
                            ValueLine(Peak(runoff), "", "Peak flow (m3/s)")};
    const QStringList erosion{ValueLine(field.Erodibility, "", "Erodibility K"),
                              ValueLine(field.ParticleDiameter, "cm", "Particle diameter"),
                              ValueLine(soilLoss, "kg", "Soil loss"),
                              ValueLine(concentration, "g/L", "Sediment concentration")};

    // This file and the two after it are in the formats that a filter-strip project reads as its
    // rain, inflow and sediment.
    fileio::WriteIrnFile(NamedFile(files.Irn, "irn", project), {PlainText(Peak(rain)), rain},
                         WriteMode::Plain);
    fileio::WriteIroFile(
        NamedFile(files.Iro, "iro", project),
        {PlainText(width), PlainText(field.SlopeLength), PlainText(Peak(runoff)), runoff},
        WriteMode::Plain);
    fileio::WriteIsdFile(NamedFile(files.Isd, "isd", project), Sediment(field, concentration),
                         WriteMode::Plain);
    WriteReport(NamedFile(files.Out, "out", project), kProgram, "Runoff from the source area",
                water + SeriesTable(runoff, "Flow (m3/s)"));
    WriteReport(NamedFile(files.Hyt, "hyt", project), kProgram, "Erosion and the design storm",
                erosion + SeriesTable(rain, "Rain (m/s)"));
    for (const QString& name : {files.Irn, files.Iro, files.Isd, files.Out, files.Hyt}) {
        Say("Wrote " + name.trimmed());
    }
    Say('\n' + (water + erosion).join('\n'));
}

}  // namespace
}  // namespace lorven::standin

int main(int argc, char** argv) {
    using namespace lorven::standin;
    // The argument is read inside the work, so that Run also turns a wrong call into a message and
    // a failing exit code.
    return Run(kProgram, [&] { RunProject(ProjectArgument(argc, argv)); });
}
