/*
 * Reads and writes the values of a source area as lines of fields with a legend behind them. The
 * reader goes strictly forward: each take moves on by a field and each LineFields by a line, so
 * the order of the calls is the layout of the file. Values go straight into `source`, and what is
 * lacking is gathered in ReadFaults. The writer puts out the same order.
 */
#include "project/source_area_file.h"

#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

// Uses up a field even when its number doesn't fit, so the values after it keep their places.
void Take(LineFields& fields, double& value) {
    value = fields.TryNumber().value_or(value);
}

/// The name may hold blanks and the word "Soil" itself, so it ends where the legend 'Soil Type
/// begins. A legend may have been cut short to 'Soil, and a line made by hand may leave the
/// apostrophe out.
std::optional<QString> SoilTypeOf(const QString& line) {
    qsizetype legend = -1;
    for (const QStringView start : {u"'Soil Type", u"'Soil", u"Soil Type"}) {
        if (legend < 0) {
            // The fullest form is tried first, and its last occurrence counts. In "Sandy Soil
            // 'Soil Type" it is found at 11, so the name keeps its own "Soil".
            legend = line.lastIndexOf(start);
        }
    }
    // Without a legend the length is 0 and the name empty, so the line counts as having no soil
    // type.
    const QString name = TrimRight(QStringView(line).first(std::max<qsizetype>(legend, 0)));
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

// The gap keeps the last value apart from the legend, as the reader splits at blanks.
QString WithLegend(const QString& values, int gap, const char* legend) {
    return values + QString(gap, ' ') + legend;
}

}  // namespace

std::optional<QString> ReadInpFile(const QString& path, SourceAreaParams& source) {
    TextFile file(path);
    ReadFaults faults(file);
    LineFields storm(file);
    faults.CheckHeader(storm, {"P", "CN", "A", "storm type", "D", "L", "Y"});
    Take(storm, source.RainDepth);
    Take(storm, source.CurveNumber);
    Take(storm, source.SourceArea);
    source.StormType = storm.TryWholeNumber().value_or(source.StormType);
    Take(storm, source.StormDuration);
    Take(storm, source.SlopeLength);
    Take(storm, source.SlopeSteepness);
    // The note on storm types is read only to get past it.
    file.ReadTextLine();

    const QString soilLine = file.ReadTextLine();
    if (const std::optional<QString> soil = SoilTypeOf(soilLine)) {
        source.SoilType = *soil;
    } else {
        // No line has been read since the soil line, so LineNumber still names it.
        faults.AddLack(QString(soilLine.isEmpty()
                                   ? "Line %1 is blank, where the soil type belongs."
                                   : "Line %1 holds no soil type in front of 'Soil Type.")
                           .arg(file.LineNumber()));
    }

    LineFields erosion(file);
    // Dp isn't listed, because a file may leave it out without a warning.
    faults.CheckHeader(erosion, {"K", "C", "P"});
    Take(erosion, source.Erodibility);
    Take(erosion, source.CropFactor);
    Take(erosion, source.PracticeFactor);
    // A missing Dp, a 0 and a legend standing in its place all come to 0 here, and so to
    // kModelChooses.
    const double diameter = erosion.TryNumber().value_or(0);
    source.ParticleDiameter = diameter == 0 ? kModelChooses : diameter;

    // Older files end here and leave the last two lines out.
    if (file.AtEnd()) {
        // A line that is absent sets a fixed value, whereas one that is there but blank keeps the
        // old value and gives a warning.
        source.ErosionMethod = RainfallFactorMethod::Williams;
    } else if (LineFields line(file); faults.CheckHeader(line, {"IREOTY"})) {
        if (const std::optional<int> method = line.TryWholeNumber()) {
            source.ErosionMethod = static_cast<RainfallFactorMethod>(*method);
        }
    }
    // Asked again, since a file may end after either line. If it ended before the method line,
    // both defaults are set.
    if (file.AtEnd()) {
        source.OrganicMatterPct = kModelChooses;
    } else if (LineFields organicMatter(file);
               faults.CheckHeader(organicMatter, {"the soil organic matter"})) {
        Take(organicMatter, source.OrganicMatterPct);
    }
    return faults.Warning();
}

void WriteInpFile(const QString& path, const SourceAreaParams& source, WriteMode mode) {
    // The order must match the takes in ReadInpFile. StormType is cast because the list holds
    // doubles.
    const QString storm = JoinNumbers({source.RainDepth, source.CurveNumber, source.SourceArea,
                                       static_cast<double>(source.StormType), source.StormDuration,
                                       source.SlopeLength, source.SlopeSteepness},
                                      " ");
    const QString erosion = JoinNumbers(
        {source.Erodibility, source.CropFactor, source.PracticeFactor, source.ParticleDiameter},
        " ");
    // The soil line's legend is more than a note to the user: SoilTypeOf needs it to find where
    // the name ends.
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
