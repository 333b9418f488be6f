// Stand-in for the filter-strip model: lorv PROJECT.prj, run in the project directory.

#include <cmath>

#include "project/numbers.h"
#include "standins/common/standin.h"
#include "standins/common/strip_inputs.h"
#include "standins/common/strip_model.h"

namespace lorven::standin {
namespace {

constexpr const char* kProgram = "lorv";
constexpr double kMmPerMeter = 1000;
// A Kd in L/kg times kilograms of sediment gives litres, so the water volume has to be in litres
// too before the two are compared.
constexpr double kLitersPerM3 = 1000;
/// Every so many steps make a row, which keeps the tables within what the viewers show.
constexpr std::size_t kStepsPerRow = 2;

// Serves both tables over time: the caller's function turns one step into one line, and a plain
// function pointer is enough because those lambdas capture nothing. A result without steps gives
// the heading alone.
QStringList StepTable(const StripResult& result, const QString& heading,
                      QString (*row)(const StripStep&)) {
    QStringList lines{heading};
    // Picks steps without averaging the ones between. Five steps give rows for indexes 0, 2 and 4;
    // six steps give the same three rows, so the last step isn't in the table.
    for (std::size_t i = 0; i < result.Steps.size(); i += kStepsPerRow) {
        lines << row(result.Steps[i]);
    }
    return lines;
}

QStringList SedimentTransport(const StripResult& result) {
    return StepTable(result, TableHeading({"Time (s)", "In (kg/s)", "Out (kg/s)", "Out (g/L)"}),
                     [](const StripStep& step) {
                         // Dividing kg/s by m3/s gives kg/m3, which equals g/L, so no factor is
                         // needed: 0.02 kg/s in 0.01 m3/s is 2 g/L.
                         return TableLine({step.Time, step.SedimentIn, step.SedimentOut,
                                           Share(step.SedimentOut, step.Outflow)});
                     });
}

QStringList Hydrographs(const StripResult& result) {
    return StepTable(
        result,
        TableHeading({"Time (s)", "Rain (m3/s)", "In (m3/s)", "Infil (m3/s)", "Out (m3/s)"}),
        [](const StripStep& step) {
            return TableLine(
                {step.Time, step.Rainfall, step.Inflow, step.Infiltration, step.Outflow});
        });
}

QStringList FlowAlongStrip(const StripResult& result) {
    QStringList lines{
        TableHeading({"Distance (m)", "Roughness", "Slope", "Peak (mm)", "Infil (mm)"})};
    // Cells aren't thinned out like the steps. Their depths are in metres, so a peak of 0.012 is
    // written as 12 mm.
    for (const StripCell& cell : result.Cells) {
        lines << TableLine({cell.Distance, cell.Roughness, cell.Slope, cell.PeakDepth * kMmPerMeter,
                            cell.Infiltrated * kMmPerMeter});
    }
    return lines;
}

// RunProject uses these lines twice, as the body of the osm report and as its closing message, so
// a change here shows up in both.
QStringList Balances(const StripResult& result) {
    return {"Water",
            ValueLine(result.RunoffIn, "m3", "Runoff in"),
            ValueLine(result.Rainfall, "m3", "Rainfall on the strip"),
            ValueLine(result.Infiltration, "m3", "Infiltration"),
            ValueLine(result.RunoffOut, "m3", "Runoff out"),
            "",
            "Sediment",
            ValueLine(result.SedimentIn, "kg", "Sediment in"),
            ValueLine(result.SedimentRetained, "kg", "Sediment retained"),
            ValueLine(result.SedimentOut, "kg", "Sediment out")};
}

/// The analyses find these values by their distance from the first line, and the balance charts by
/// their labels.
QStringList Summary(const ProjectModel& model, const StripResult& result) {
    const OverlandFlowParams& strip = model.OverlandFlow;
    const double sourceWidth = LeadingNumber(model.Runoff.SourceWidth);
    const double sourceLength = LeadingNumber(model.Runoff.SourceLength);
    const double sourceArea = sourceWidth * sourceLength;
    const double stripArea = strip.StripWidth * strip.BufferLength;
    double roughness = 0;
    for (const StripCell& cell : result.Cells) {
        // Each cell adds its part of a plain mean, not weighted by cell length: 0.2 and 0.4 add
        // 0.1 and 0.2 to make 0.3. Without cells the loop body doesn't run, so nothing is divided
        // by zero and the mean stays 0.
        roughness += cell.Roughness / static_cast<double>(result.Cells.size());
    }
    // The empty strings count as lines too, so adding, removing or moving an entry shifts the
    // distance of those below it. Depths are a volume spread over an area: 3 m3 on 60 m2 is 0.05
    // m, or 50 mm. The outflow is spread over source and strip together.
    return {
        "Summary of Buffer Performance",
        "",
        ValueLine(sourceArea, "m^2", "Source Area"),
        ValueLine(sourceLength, "m", "Source Length"),
        ValueLine(sourceWidth, "m", "Source Width"),
        ValueLine(strip.BufferLength, "m", "Filter Strip Length"),
        ValueLine(strip.StripWidth, "m", "Filter Strip Width"),
        ValueLine(roughness, "", "Mean Filter Mannings Roughness"),
        ValueLine(100 * stripArea / sourceArea, "%", "Filter Area to Source Area"),
        "",
        ValueLine(result.Rainfall / stripArea * kMmPerMeter, "mm", "Depth of Rainfall"),
        ValueLine(result.Rainfall, "m3", "Total Rainfall on Filter"),
        ValueLine(result.RunoffIn / sourceArea * kMmPerMeter, "mm", "Runoff Depth over Source"),
        ValueLine(result.RunoffIn, "m3", "Total Runoff from Source"),
        ValueLine(result.RunoffOut / (sourceArea + stripArea) * kMmPerMeter, "mm",
                  "Outflow Depth over Source and Filter"),
        ValueLine(result.RunoffOut, "m3", "Total Runoff out from Filter"),
        ValueLine(result.Infiltration, "m3", "Total Infiltration in Filter"),
        ValueLine(Share(result.RunoffOut, result.RunoffIn), "", "Runoff Delivery Ratio"),
        "",
        ValueLine(result.SedimentIn, "kg", "Mass Sediment Input"),
        ValueLine(Share(result.SedimentIn, result.RunoffIn), "g/L", "Concentration in Inflow"),
        ValueLine(result.SedimentOut, "kg", "Mass Sediment Output"),
        ValueLine(Share(result.SedimentOut, result.RunoffOut), "g/L", "Concentration in Outflow"),
        ValueLine(result.SedimentRetained, "kg", "Mass Sediment retained"),
        ValueLine(Share(result.SedimentOut, result.SedimentIn), "", "Sediment Delivery Ratio"),
        "",
        ValueLine(strip.BufferLength, "m", "Effective Filter Length"),
    };
}

/// Linear sorption: the dissolved part goes with the water and the sorbed part with the sediment,
/// whose clay doesn't settle. A design run takes the last line by its distance from the runoff's.
QStringList PesticideSummary(const WaterQualityParams& quality, const StripResult& result) {
    // A positive Kd takes precedence. Otherwise it is derived from the organic carbon, given in
    // percent: a Koc of 100 with 2 % carbon gives a Kd of 2 L/kg.
    const double kd = quality.Kd > 0 ? quality.Kd : quality.Koc * quality.OrganicCarbonPct / 100;
    // Compares the litres of water that the sediment is worth with the litres of runoff. With a Kd
    // of 100, 50 kg of sediment counts as 5000 L, so beside 5 m3 of runoff the sorbed share is
    // 0.5.
    const double sorbed =
        Share(kd * result.SedimentIn, kd * result.SedimentIn + result.RunoffIn * kLitersPerM3);
    // Rain on the strip counts as incoming water here, because it mixes with the runoff that
    // carries the dissolved part. The runoff reduction reported below compares with the runoff
    // alone, so the two figures differ when it rains.
    const double waterOut = Share(result.RunoffOut, result.RunoffIn + result.Rainfall);
    const double sedimentOut = Share(result.SedimentOut, result.SedimentIn);
    // Clay leaves in the same share as the water and the rest as the sediment does. With 25 %
    // clay, 0.2 of the sediment and 0.6 of the water leaving, the sorbed part leaves at 0.2 + 0.25
    // * 0.4 = 0.3.
    const double sorbedOut = std::lerp(sedimentOut, waterOut, quality.ClayPct / 100);
    const auto reduction = [](double shareOut) { return 100 * (1 - shareOut); };
    return {
        ValueLine(kd, "", "Kd (L/kg)"),
        ValueLine(100 * sorbed, "%", "Sorbed share of the incoming pesticide"),
        "",
        ValueLine(reduction(Share(result.RunoffOut, result.RunoffIn)), "%",
                  "Runoff inflow reduction"),
        ValueLine(reduction(sedimentOut), "%", "Sediment reduction"),
        ValueLine(reduction(std::lerp(waterOut, sorbedOut, sorbed)), "%", "Pesticide reduction"),
    };
}

void RunProject(const QString& project) {
    Say("Reading " + project);
    const ProjectModel model = ReadStripProject(project);
    // One simulation feeds all the reports, so their figures agree with each other.
    const StripResult result = SimulateStrip(model);

    const ProjectFileList& files = model.ProjectFiles;
    const auto write = [&](const QString& name, const char* key, const char* title,
                           const QStringList& lines) {
        // The message comes after the write, so a file is announced only once WriteReport has
        // returned.
        WriteReport(NamedFile(name, key, project), kProgram, title, lines);
        Say("Wrote " + name.trimmed());
    };
    write(files.Og1, "og1", "Sediment transport", SedimentTransport(result));
    write(files.Og2, "og2", "Flow through the strip", FlowAlongStrip(result));
    write(files.Ohy, "ohy", "Hydrographs", Hydrographs(result));
    write(files.Osm, "osm", "Water and sediment balances", Balances(result));
    write(files.Osp, "osp", "Overall summary", Summary(model, result));
    // The other reports are written for every project; this one needs the pesticide option, so a
    // reader can't count on an owq file being there.
    if (model.OverlandFlow.WqOption == WaterQualityOption::Pesticides) {
        write(files.Owq, "owq", "Water quality", PesticideSummary(model.WaterQuality, result));
    }
    Say('\n' + Balances(result).join('\n'));
}

}  // namespace
}  // namespace lorven::standin

int main(int argc, char** argv) {
    using namespace lorven::standin;
    // The argument is looked up inside the callable, so an error thrown there arises within Run,
    // as one from the simulation does.
    return Run(kProgram, [&] { RunProject(ProjectArgument(argc, argv)); });
}
