#include "project/source_area_file.h"

#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

void Take(LineFields& fields, double& value) {
    value = fields.TryNumber().value_or(value);
}

QString WithLegend(const QString& values, int gap, const char* legend) {
    return values + QString(gap, ' ') + legend;
}

}  // namespace

void ReadInpFile(const QString& path, SourceAreaParams& source) {
    TextFile file(path);
    LineFields storm(file);
    Take(storm, source.RainDepth);
    Take(storm, source.CurveNumber);
    Take(storm, source.SourceArea);
    source.StormType = storm.TryWholeNumber().value_or(source.StormType);
    Take(storm, source.StormDuration);
    Take(storm, source.SlopeLength);
    Take(storm, source.SlopeSteepness);
    file.ReadTextLine();

    // The name may hold blanks, so it ends at the apostrophe of the legend 'Soil Type.
    const QString soilLine = file.ReadTextLine();
    if (const qsizetype legend = soilLine.indexOf("Soil"); legend > 0) {
        source.SoilType = TrimRight(soilLine.left(legend - 1));
    }

    LineFields erosion(file);
    Take(erosion, source.Erodibility);
    Take(erosion, source.CropFactor);
    Take(erosion, source.PracticeFactor);
    const double diameter = erosion.TryNumber().value_or(0);
    source.ParticleDiameter = diameter == 0 ? kModelChooses : diameter;

    if (file.AtEnd()) {
        source.ErosionMethod = RainfallFactorMethod::Williams;
    } else if (const std::optional<int> method = LineFields(file).TryWholeNumber()) {
        source.ErosionMethod = static_cast<RainfallFactorMethod>(*method);
    }
    source.OrganicMatterPct = file.AtEnd()
                                  ? kModelChooses
                                  : LineFields(file).TryNumber().value_or(source.OrganicMatterPct);
}

void WriteInpFile(const QString& path, const SourceAreaParams& source, WriteMode mode) {
    const QString storm = JoinNumbers({source.RainDepth, source.CurveNumber, source.SourceArea,
                                       static_cast<double>(source.StormType), source.StormDuration,
                                       source.SlopeLength, source.SlopeSteepness},
                                      " ");
    const QString erosion = JoinNumbers(
        {source.Erodibility, source.CropFactor, source.PracticeFactor, source.ParticleDiameter},
        " ");
    WriteLines(path,
               {WithLegend(storm, 7, "'P,CN,A,storm type,D,L,Y"),
                WithLegend({}, 43, "'Note: Storm type I,IA,II,III (j=1,4)"),
                WithLegend(source.SoilType, 21, "'Soil Type"),
                WithLegend(' ' + erosion, 27, "'K, C, P, Dp "),
                WithLegend(' ' + NumberText(static_cast<int>(source.ErosionMethod)), 33, "'IREOTY"),
                WithLegend(' ' + NumberText(source.OrganicMatterPct), 28, "'Soil Org Matter")},
               mode);
}

}  // namespace lorven::fileio
