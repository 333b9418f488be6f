/*
 * Moves the pesticide and clay values between the project model, the form and the file. Reading
 * fills the model first, then the boxes, and derives the method from Koc; writing goes from the
 * boxes through the model to the file. The tick of directInput_ decides which boxes are open, and
 * SwitchMethod has to run after each change of it or refill of the form.
 */
#include "editors/windows/water_quality_editor.h"

#include "project/parameter_files.h"

namespace lorven {
namespace {

using Quality = WaterQualityParams;

constexpr double kPesticideProblem = 1;
constexpr TextStyle kSectionStyle{.Bold = true, .Underline = true};

}  // namespace

WaterQualityEditor::WaterQualityEditor(Workbench& bench)
    : InputEditor(bench, {.Slot = &ProjectFileList::Iwq,
                          .Size = TwipsSize(7875, 4305),
                          .HelpTopic = 50,
                          .Heading = "Water Quality Properties file (*.iwq)",
                          .HeadingName = "lblEditiwq",
                          .FileBoxName = "txtIWQFile",
                          .SaveName = "cmdSaveikw",
                          .SaveAndCloseName = "cmdSaveExitiwq",
                          .CloseCaption = "Close Window"}) {
    setWindowTitle("Water Quality Problem Properties");
    QLayout* fields = Column({
        Row({MakeLabel("Pesticides Distribution Coefficient:", {}, kSectionStyle), Stretch{},
             directInput_}),
        form_.AddRows({
            {"Kd", "txtKdPest", &Quality::Kd},
            {"KOC", "txtKOCPest", &Quality::Koc},
            {"% OC", "txtOCPest", &Quality::OrganicCarbonPct},
        }),
        MakeLabel("Sediment:", {}, kSectionStyle),
        form_.AddRows({{"% Clay content", "txtClayPest", &Quality::ClayPct}}),
    });
    SetForm(Column({MakeFrame({}, fields)}));
    On(directInput_, &QCheckBox::toggled, [this] { SwitchMethod(); });
}

void WaterQualityEditor::ReadIntoForm() {
    Quality& quality = Model().WaterQuality;
    OpenProjectFile(
        {"OpenFileIwq: Filename:%1 does not exist - Try again", "OpenFileIwq: Can't open file: %1"},
        [&](const QString& path) { fileio::ReadIwqFile(path, quality); });
    // The file's Koc tells the method: 0 or less means that Kd was given directly, while a Koc of
    // 100 leaves the box unticked.
    directInput_->setChecked(quality.Koc <= 0);
    form_.Fill(quality);
    // Needed even after setChecked, which sends toggled only when the tick changes, and before
    // Fill has put values into the locked boxes.
    SwitchMethod();
}

void WaterQualityEditor::SwitchMethod() {
    const bool direct = directInput_->isChecked();
    for (const auto member : {&Quality::Kd, &Quality::Koc, &Quality::OrganicCarbonPct}) {
        // With the tick set, Kd gives true != true and stays open, while the other two give true
        // != false and are locked. Without it, the reverse holds.
        const bool locked = direct != (member == &Quality::Kd);
        SetLocked(form_.Box(member), locked);
        if (locked) {
            // The value is gone for good: switching back opens an empty box.
            form_.Box(member)->clear();
        }
    }
}

void WaterQualityEditor::Write(const QString& path) {
    Quality& quality = Model().WaterQuality;
    form_.Read(quality);
    quality.IwqProblemType = kPesticideProblem;
    if (form_.Box(&Quality::Koc)->text().isEmpty()) {
        quality.OrganicCarbonPct = 0;
    }
    fileio::WriteIwqFile(path, quality);
}

void WaterQualityEditor::PutFileIntoProject(const QString& name) {
    if (Project().IsUnread(Slot())) {
        InputEditor::PutFileIntoProject(name);
    }
}

void WaterQualityEditor::SaveAndClose() {
    if (Save()) {
        // A failed save leaves the window open with what was typed.
        hide();
    }
}

}  // namespace lorven
