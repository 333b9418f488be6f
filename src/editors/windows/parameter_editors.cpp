/*
 * Implements the editors of the soil, vegetation and incoming sediment files. A constructor binds
 * boxes to the members of a parameter struct through form_, and data then takes the same path in
 * all three: ReadIntoForm reads the file into the project model and fills the boxes from it, and
 * Write takes the boxes back into the model and writes the file from there. The soil editor adds a
 * second box that shows the conductivity in another unit. The sediment editor compares two of its
 * values before it saves and closes.
 */
#include "editors/windows/parameter_editors.h"

#include "project/parameter_files.h"
#include "project/sediment_check.h"

namespace lorven {

SoilEditor::SoilEditor(Workbench& bench)
    : InputEditor(bench, {.Slot = &ProjectFileList::Iso,
                          .Size = TwipsSize(7700, 5000),
                          .HelpTopic = 5,
                          .Heading = "Infiltration - Soil Properties file (*.iso)",
                          .HeadingName = "lblEditiso",
                          .FileBoxName = "txtISOFile",
                          .SaveName = "cmdSaveiso",
                          .SaveAndCloseName = "cmdSaveExitiso"}) {
    using Soil = SoilParams;
    QLayout* fields = Column({
        MakeConductivityRow(),
        form_.AddRows({
            {"Average Suction at the Wetting Front, Sav (m)", "txtSav", &Soil::WettingFrontSuction},
        }),
        MakeLabel("Volumetric Water Contents (cm^3/cm^3)", {}, {.Bold = true}),
        form_.AddRows({
            {"Initial Water Content, OI", "txtThetaI", &Soil::InitWaterContent},
            {"Saturated Water Content, OS", "txtThetaS", &Soil::SatWaterContent},
            {"Maximum Surface Storage, SM  (m)", "TxtSm", &Soil::MaxSurfaceStorage},
            {"Fraction of the filter where ponding is checked, (0 <= SCHK <= 1)", "txtSChk",
             &Soil::PondingCheckFraction},
        }),
    });
    SetForm(Column({MakeFrame("Green Ampt Infiltration Parameters ", fields)}));
}

// Offers one conductivity in two units. Leaving either box rewrites the other, so the two agree
// whichever one the user types into.
QLayout* SoilEditor::MakeConductivityRow() {
    const char* label = "Vertical Saturated K, VKS";
    // AddBox gives a box bound to form_ without a row of its own, so it can share this row with
    // the cm/h box. That second box stays outside the form.
    QLineEdit* metersPerSecond = form_.AddBox({label, "txtKs", &SoilParams::SatConductivity});
    // One m/s is 360000 cm/h, so 0.00001 typed here shows as 3.6 in the other box.
    OnLostFocus(metersPerSecond, [this, metersPerSecond] {
        SetBoxText(cmPerHour_,
                   PlainText(BoxNumber(metersPerSecond->text()) * kCmPerHourPerMeterPerSecond));
    });
    // The way back, by division: 1.8 cm/h becomes 0.000005 m/s. A value typed in cm/h reaches the
    // model only through the m/s box that is filled here.
    OnLostFocus(cmPerHour_, [this, metersPerSecond] {
        SetBoxText(metersPerSecond,
                   PlainText(BoxNumber(cmPerHour_->text()) / kCmPerHourPerMeterPerSecond));
    });
    return Row({MakeLabel(label), metersPerSecond, MakeLabel("m/s  or .."), cmPerHour_,
                MakeLabel("cm/h"), Stretch{}});
}

void SoilEditor::ReadIntoForm() {
    OpenProjectFile({"OpenFileIso: Filename:%1 is empty or does not exist - Try again",
                     "OpenFileIso: Can't open file: %1"},
                    [this](const QString& path) { fileio::ReadIsoFile(path, Model().Soil); });
    form_.Fill(Model().Soil);
    // Fill doesn't reach this box, since it isn't part of the form. Without this line it would go
    // on showing the conductivity of the file read before.
    SetBoxText(cmPerHour_, NumberText(Model().Soil.SatConductivity * kCmPerHourPerMeterPerSecond));
}

void SoilEditor::Write(const QString& path) {
    // The boxes must reach the model first, because the file is written from the model; the other
    // way round, the values from before the edit would be saved. The conductivity comes from the
    // m/s box alone.
    form_.Read(Model().Soil);
    fileio::WriteIsoFile(path, Model().Soil);
}

VegetationEditor::VegetationEditor(Workbench& bench)
    : InputEditor(bench, {.Slot = &ProjectFileList::Igr,
                          .Size = TwipsSize(7800, 4350),
                          .HelpTopic = 6,
                          .Heading = "Buffer Vegetation Properties file (*.igr)",
                          .HeadingName = "lblEditigr",
                          .FileBoxName = "txtIGRFile",
                          .SaveName = "cmdSaveigr",
                          .SaveAndCloseName = "cmdSaveExitigr"}) {
    using Grass = VegetationParams;
    // The two roughness values are in different units, as their labels say, and nothing here
    // converts between them. 0.01 s/cm^1/3 is about 0.046 s/m^1/3, so a number meant for one box
    // is wrong in the other.
    QLayout* fields = form_.AddRows({
        {"Spacing for grass stems, SS (cm)", "txtSS", &Grass::StemSpacing},
        {"Height of grass, H (cm)", "txtH", &Grass::GrassHeight},
        {"Roughness - Grass Manning's n - VN (s/cm^1/3)", "txtVN", &Grass::GrassManningN},
        {"Roughness - Bare surface Manning's n - Vn2 (s/m^1/3)", "txtVn2", &Grass::BareManningN},
        {"Feedback the change in slope and roughness at the sediment wedge - ICO (=0 for NO or =1 "
         "for YES); Note 0 (NO) is recommended in most cases, see the Users Guide for more "
         "information.",
         "txtICO", &Grass::WedgeFeedback},
    });
    SetForm(Column({MakeFrame("Vegetation Properties ", fields)}));
}

void VegetationEditor::ReadIntoForm() {
    OpenProjectFile(
        {"OpenFileIgr: Filename:%1 does not exist - Try again", "OpenFileIgr: Can't open file: %1"},
        [this](const QString& path) { fileio::ReadIgrFile(path, Model().Vegetation); });
    form_.Fill(Model().Vegetation);
}

void VegetationEditor::Write(const QString& path) {
    form_.Read(Model().Vegetation);
    fileio::WriteIgrFile(path, Model().Vegetation);
}

SedimentEditor::SedimentEditor(Workbench& bench)
    : InputEditor(bench, {.Slot = &ProjectFileList::Isd,
                          .Size = TwipsSize(8550, 5100),
                          .HelpTopic = 7,
                          .Heading = "Incoming Sediment Properties file (*.isd)",
                          .HeadingName = "lblEditisd",
                          .FileBoxName = "txtISDFile",
                          .SaveName = "cmdSaveisd",
                          .SaveAndCloseName = "cmdSaveExitisd"}) {
    using Sediment = SedimentParams;
    QLayout* fields = form_.AddRows({
        {"Incoming flow sediment concentration (g/cm^3) - CI", "txtCI", &Sediment::SedimentConc},
        {"Porosity of deposited sediment (fraction - POR)", "txtPOR", &Sediment::DepositPorosity},
        {"Incoming sediment particle class (NPART)", "txtNpart", &Sediment::ParticleClass},
        {"Portion of Particles from incoming sediment with diameter > 0.0037 cm (COARSE - ranges "
         "from 0.0 - 1.0)",
         "txtCoarse", &Sediment::CoarseFraction},
        {"Sediment particle size, diameter d50 (cm) - DP (read only if NPART=7)", "txtDP",
         &Sediment::MedianDiameter},
        {"Sediment particle density (g/cm^3) - SG (read only if NPART=7)", "txtSG",
         &Sediment::ParticleDensity},
    });
    SetForm(Column({MakeFrame("Sediment Properties", fields)}));
}

void SedimentEditor::ReadIntoForm() {
    OpenProjectFile(
        {"OpenFileIsd: Filename:%1 does not exist - Try again", "OpenFileIsd: Can't open file: %1"},
        [this](const QString& path) { fileio::ReadIsdFile(path, Model().Sediment); });
    form_.Fill(Model().Sediment);
}

void SedimentEditor::Write(const QString& path) {
    form_.Read(Model().Sediment);
    fileio::WriteIsdFile(path, Model().Sediment);
}

// Checks the coarse share against the median diameter before anything is written. Write itself
// makes no such check.
void SedimentEditor::SaveAndClose() {
    // The form is read into a scratch copy, and just the two values under test are passed on to
    // the model. They stay there even when the save is refused; the other fields wait for Write.
    SedimentParams typed;
    form_.Read(typed);
    Model().Sediment.CoarseFraction = typed.CoarseFraction;
    Model().Sediment.MedianDiameter = typed.MedianDiameter;

    // The median has half of the particles on either side of it. With COARSE 0.6, more than half
    // are larger than 0.0037 cm, so a DP of 0.002 is too fine; with 0.4, a DP of 0.005 is too
    // coarse. At exactly 0.5 the share doesn't settle the side, hence the last argument.
    const DiameterConflict conflict = FindDiameterConflict(
        typed.CoarseFraction, typed.MedianDiameter, EvenShare::FitsAnyDiameter);
    if (conflict == DiameterConflict::TooFine) {
        throw Error(
            "WARNING: For COARSE > 0.5, DP must be > 0.0037. Please fix this before continuing");
    }
    if (conflict == DiameterConflict::TooCoarse) {
        throw Error("For COARSE < 0.5, DP must be < 0.0037. Please fix this before continuing");
    }
    // Reached only when the values agree. The throws above skip it, which leaves the file
    // unwritten and the window open.
    InputEditor::SaveAndClose();
}

}  // namespace lorven
