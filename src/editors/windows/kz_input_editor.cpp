#include "editors/windows/kz_input_editor.h"

#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_commands.h"
#include "project/source_area_file.h"

namespace lorven {
namespace {

using Source = SourceAreaParams;

constexpr int kHelpTopic = 20;
constexpr const char* kNoFileSelected = "No File Selected";
/// Above this, the value was probably meant in customary units.
constexpr double kHighestPlausibleErodibility = 0.1;
constexpr int kDigitsOfFieldValue = 11;

}  // namespace

FileRequest KzInputRequest(const Workbench& bench) {
    return {.Folder = bench.ProjectPath("inputs"),
            .FileName = bench.ProjectPath(CurrentKzProject(bench).Files.Inp),
            .Filter = "(KZ Input Files) *.inp | *.inp"};
}

namespace fileio {

void OpenFileKZ(const QString& path, SourceAreaParams& source) {
    FailWith("OpenFileKZ: Can't open file: " + path, [&] { ReadInpFile(path, source); });
}

void OpenKzInputAndShow(Workbench& bench, const QString& name) {
    bench.Desk().Attempt([&] { OpenFileKZ(bench.ProjectPath(name), bench.Model.Source); });
    auto& editor = bench.Show<KzInputEditor>();
    editor.setWindowTitle("kz Editing: " + name);
    editor.SetFileName(name);
    editor.FillKzInpForm(bench.Model.Source);
}

bool SaveKzInput(Workbench& bench) {
    QString name = CurrentKzProject(bench).Files.Inp;
    if (auto* editor = bench.Find<KzInputEditor>(); editor && !editor->isHidden()) {
        editor->ReadKzInpForm(bench.Model.Source);
        if (editor->FileName().contains(kNoFileSelected)) {
            const QString path = bench.Prompt().SaveFile(KzInputRequest(bench)).value_or(QString());
            if (path.isEmpty()) {
                return false;
            }
            editor->SetFileName(PickedInputName(bench, path));
        }
        name = editor->FileName();
    } else {
        OpenKzInputAndShow(bench, name);
    }

    const QString path = bench.ProjectPath(name);
    FailWith("SaveFileInp: Can't open file: " + path,
             [&] { WriteInpFile(path, bench.Model.Source); });
    if (auto* project = bench.Find<KzProjectEditor>()) {
        project->SetInputFile(name);
    }
    return true;
}

}  // namespace fileio

KzInputEditor::KzInputEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "kz Editing", TwipsSize(7800, 7200)),
      form_(kDigitsOfFieldValue),
      fileName_(MakeTextBox("txtInputFile", kNoFileSelected)) {
    move(0, 0);
    const auto saveAndClose = [this, &bench] {
        if (fileio::SaveKzInput(bench)) {
            hide();
        }
    };
    SetContents(Column({
        Row({MakeLabel("Input Filename:"), fileName_}),
        Row({MakeRainfallFrame(), MakeAreaFrame()}),
        MakeErosionFrame(),
        MakeMethodFrame(),
        Row({MakeButton("CmdAcceptInput", "Save", [&bench] { fileio::SaveKzInput(bench); }),
             MakeButton("CmdSaveClose", "Save and Close", saveAndClose),
             MakeButton("cmdClose", "Close this Window", [this] { hide(); }), Stretch{},
             MakeHelpButton(kHelpTopic)}),
    }));
    WatchForChanges(bench);
    On(form_.Box(&Source::Erodibility), &QLineEdit::textChanged, [this] { CheckErodibility(); });
}

QWidget* KzInputEditor::MakeRainfallFrame() {
    QGridLayout* grid = form_.AddRows({
        {"Rainfall (mm)", "TextRainfall", &Source::RainDepth, "20"},
        {"Curve Number", "TextCN", &Source::CurveNumber, "72"},
        {"Storm Duration (h)", "TextD", &Source::StormDuration, "6"},
    });
    stormType_->addItems({StormTypeNames.begin(), StormTypeNames.end()});
    AddRow(grid, {MakeLabel("Storm Type"), stormType_});
    grid->setVerticalSpacing(kCloseRowSpacingPixels);
    return MakeFrame("Rainfall Event and Runoff", grid);
}

QWidget* KzInputEditor::MakeAreaFrame() {
    QGridLayout* grid = form_.AddRows({
        {"Length (m) along the slope", "TextLength", &Source::SlopeLength, "50"},
        {"Slope as a fraction", "TextSlope", &Source::SlopeSteepness, "0.02"},
        {"Area (ha)", "TextArea", &Source::SourceArea, "1000"},
    });
    return MakeFrame("Source Area:", grid);
}

QWidget* KzInputEditor::MakeErosionFrame() {
    soilType_->setEditable(true);
    soilType_->setInsertPolicy(QComboBox::NoInsert);
    soilType_->addItems({SoilTextureNames.begin(), SoilTextureNames.end()});
    QGridLayout* erodibility = form_.AddRows({
        {"Soil Erodibility (K) Metric (t.ha.h)/(ha.MJ.mm); typical  0.01-0.07", "TextK",
         &Source::Erodibility, "0.048"},
    });
    QGridLayout* others = form_.AddRows({
        {"dp - Particle Class Diameter (cm) (2-200 *10^-4 or -1 for table value)", "txtDp",
         &Source::ParticleDiameter, "-1"},
        {"Percent organic matter, for example 1%", "txtOM", &Source::OrganicMatterPct, "1"},
        {"Crop Factor (C)", "TextC", &Source::CropFactor, "0.7"},
        {"Practice Factor (P)", "TextP", &Source::PracticeFactor, "0.6"},
    });
    QLayout* fields =
        Column({erodibility,
                Row({LabelOf(soilType_, MakeLabel("Soil Type")), Stretch{}, soilType_}), others});
    fields->setSpacing(kCloseRowSpacingPixels);
    return MakeFrame("Erosion Parameters:", fields);
}

QWidget* KzInputEditor::MakeMethodFrame() {
    williams_->setChecked(true);
    foster_->setEnabled(false);
    return MakeFrame("Rainfall Factor (R)", Row({williams_, gleams_, foster_}));
}

void KzInputEditor::WatchForChanges(Workbench& bench) {
    const auto markDirty = [&bench] { bench.State.KzInputDirty = true; };
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        On(box, &QLineEdit::textEdited, markDirty);
    }
    for (QComboBox* list : {stormType_, soilType_}) {
        On(list, &QComboBox::activated, markDirty);
    }
    for (QRadioButton* option : {williams_, gleams_}) {
        On(option, &QRadioButton::clicked, markDirty);
    }
}

void KzInputEditor::CheckErodibility() {
    if (BoxNumber(form_.Box(&Source::Erodibility)->text()) > kHighestPlausibleErodibility) {
        Prompt().Message(
            "Soil Erodibility: Ranges from 0.01-0.07 - Enter -1 to have program compute.");
    }
}

void KzInputEditor::StartNewInput(const QString& name) {
    setWindowTitle("kz Project: " + name);
    SetFileName(name);
    stormType_->setCurrentText("IA");
    soilType_->setCurrentIndex(0);
}

void KzInputEditor::FillKzInpForm(const SourceAreaParams& source) {
    form_.Fill(source);
    // A storm type beyond the list shows no entry, and so is kept until the user picks one.
    stormType_->setCurrentIndex(std::max(source.StormType, 1) - 1);
    soilType_->setCurrentIndex(std::max(soilType_->findText(source.SoilType), 0));
    QRadioButton* method = source.ErosionMethod == RainfallFactorMethod::Williams ? williams_
                           : source.ErosionMethod == RainfallFactorMethod::Gleams ? gleams_
                                                                                  : foster_;
    method->setChecked(true);
}

void KzInputEditor::ReadKzInpForm(SourceAreaParams& source) const {
    form_.Read(source);
    if (stormType_->currentIndex() >= 0) {
        source.StormType = stormType_->currentIndex() + 1;
    }
    source.SoilType = soilType_->currentText();
    source.ErosionMethod = williams_->isChecked() ? RainfallFactorMethod::Williams
                           : gleams_->isChecked() ? RainfallFactorMethod::Gleams
                                                  : RainfallFactorMethod::Foster;
}

}  // namespace lorven
