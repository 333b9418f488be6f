/*
 * Reads and writes four small files in which a value is known only by its place. A reader takes
 * its numbers from the front of each line and leaves the legends that the writer puts behind or
 * below them. The fields of each reader and writer pair must stay in the same order, since nothing
 * in the file would reveal a swap.
 */
#include "project/parameter_files.h"

#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {

void ReadIsoFile(const QString& path, SoilParams& soil) {
    TextFile file(path);
    // All six values stand on the first line, so the legend below is never reached.
    LineFields fields(file);
    soil.SatConductivity = fields.Number();
    soil.WettingFrontSuction = fields.Number();
    soil.SatWaterContent = fields.Number();
    soil.InitWaterContent = fields.Number();
    soil.MaxSurfaceStorage = fields.Number();
    soil.PondingCheckFraction = fields.Number();
}

void WriteIsoFile(const QString& path, const SoilParams& soil, WriteMode mode) {
    const QString values =
        JoinNumbers({soil.SatConductivity, soil.WettingFrontSuction, soil.SatWaterContent,
                     soil.InitWaterContent, soil.MaxSurfaceStorage, soil.PondingCheckFraction},
                    "  ");
    // NumberText already leads with a blank or a minus, so with this extra blank a first value of
    // 0.25 starts the line as "  .25".
    WriteLines(path,
               {' ' + values, " ", "     " + QString(37, '-'),
                " Ks(m/s)   Sav(m)  Theta-s   Theta-i   Sm(m)   Schk(ponding ck)"},
               mode);
}

void ReadIgrFile(const QString& path, VegetationParams& grass) {
    TextFile file(path);
    LineFields fields(file);
    grass.StemSpacing = fields.Number();
    grass.GrassManningN = fields.Number();
    grass.GrassHeight = fields.Number();
    grass.BareManningN = fields.Number();
    grass.WedgeFeedback = fields.WholeNumber();
}

void WriteIgrFile(const QString& path, const VegetationParams& grass, WriteMode mode) {
    // The cast is needed because a braced list of doubles doesn't accept an int variable.
    const QString values =
        JoinNumbers({grass.StemSpacing, grass.GrassManningN, grass.GrassHeight, grass.BareManningN,
                     static_cast<double>(grass.WedgeFeedback)},
                    "  ");
    WriteLines(
        path, {values, QString(44, '-'), " SS(cm)  Vn(s/cm^1/3)  H(cm)  Vn2(s/m^1/3)  ICO(0 or 1)"},
        mode);
}

void ReadIsdFile(const QString& path, SedimentParams& sediment) {
    TextFile file(path);
    LineFields inflow(file);
    sediment.ParticleClass = inflow.WholeNumber();
    sediment.CoarseFraction = inflow.Number();
    sediment.SedimentConc = inflow.Number();
    sediment.DepositPorosity = inflow.Number();
    // A second LineFields goes on to the next line, past the legend that ends the first.
    LineFields particle(file);
    sediment.MedianDiameter = particle.Number();
    sediment.ParticleDensity = particle.Number();
}

void WriteIsdFile(const QString& path, const SedimentParams& sediment, WriteMode mode) {
    const QString inflow =
        JoinNumbers({static_cast<double>(sediment.ParticleClass), sediment.CoarseFraction,
                     sediment.SedimentConc, sediment.DepositPorosity},
                    "  ");
    const QString particle = JoinNumbers({sediment.MedianDiameter, sediment.ParticleDensity}, "  ");
    // The legends have to follow the numbers, as ReadIsdFile takes the fields from the left.
    WriteLines(path,
               {"  " + inflow + "     Npart, Coarse, Ci(g/cm3), Por",
                "  " + particle + "           Dp(cm), SG(g/cm3)"},
               mode);
}

// The first field of the second line selects the method: 0 is followed by Kd, another number by
// Koc and the organic carbon. Clearing the unused values matters for saving, because WriteIwqFile
// chooses by Kd alone; a Kd left from an earlier project would turn a Koc file into a Kd file.
void ReadIwqFile(const QString& path, WaterQualityParams& quality) {
    TextFile file(path);
    quality.IwqProblemType = LineFields(file).Number();
    LineFields sorption(file);
    const bool direct = sorption.WholeNumber() == 0;
    quality.Kd = direct ? sorption.Number() : 0;
    // Only the chosen branch takes fields from the line, and Koc has to be taken before the
    // organic carbon.
    quality.Koc = direct ? 0 : sorption.Number();
    quality.OrganicCarbonPct = direct ? 0 : sorption.Number();
    quality.ClayPct = LineFields(file).Number();
}

void WriteIwqFile(const QString& path, const WaterQualityParams& quality, WriteMode mode) {
    const QString sorption =
        quality.Kd > 0 ? "0      " + NumberText(quality.Kd)
                       : "1      " + JoinNumbers({quality.Koc, quality.OrganicCarbonPct}, "     ");
    WriteLines(
        path,
        {NumberText(quality.IwqProblemType) +
             "                       ; Type of wq problem(>0); 1=pesticide (Talso)",
         sorption + "      ; Kd proc.:0= Kd(L/Kg); 1=Koc (Koc L/Kg),%OC)",
         NumberText(quality.ClayPct) + "                       %Clay content (in sediment?)"},
        mode);
}

}  // namespace lorven::fileio
