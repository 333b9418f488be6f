#include "editors/windows/kz_input_editor.h"

#include "editors/windows/file_requests.h"
#include "platform/os/paths.h"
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

std::optional<QString> fileio::OpenFileKZ(const QString& path, SourceAreaParams& source) {
    return FailWith("OpenFileKZ: Can't open file: " + path,
                    [&] { return ReadInpFile(path, source); });
}

KzInputEditor::KzInputEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "kz Editing", TwipsSize(7800, 7200)),
      bench_(bench),
      form_(kDigitsOfFieldValue),
      fileName_(MakeTextBox("txtInputFile", kNoFileSelected)) {
    move(0, 0);
    const auto saveAndClose = [this] {
        if (SaveKzInput()) {
            hide();
        }
    };
    SetContents(Column({
        Row({MakeLabel("Input Filename:"), fileName_}),
        Row({MakeRainfallFrame(), MakeAreaFrame()}),
        MakeErosionFrame(),
        MakeMethodFrame(),
        Row({MakeButton("CmdAcceptInput", "Save", [this] { SaveKzInput(); }),
             MakeButton("CmdSaveClose", "Save and Close", saveAndClose),
             MakeCloseButton("cmdClose", "Close this Window", [this] { hide(); }), Stretch{},
             MakeHelpButton(kHelpTopic)}),
    }));
    WatchForChanges();
    connect(&bench.Kz, &OpenProject::Replaced, this, &QWidget::hide);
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
    // It would turn a typed "Sand" into "Sandy clay".
    soilType_->setCompleter(nullptr);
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

void KzInputEditor::WatchForChanges() {
    const auto markDirty = [this] { bench_.Kz.KzInputDirty = true; };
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

void KzInputEditor::OpenKzInputAndShow(const QString& name) {
    // Its name is taken in the project directory, not in a folder typed over it.
    bench_.Kz.RequireWorkingDirHeld();
    const QString path = bench_.ProjectPath(name);
    const FileStamp before(path);
    std::optional<QString> warning;
    const bool read =
        Desk().Attempt([&] { warning = fileio::OpenFileKZ(path, bench_.Model.Source); });
    // A form that holds more than the file may be saved over it only after a question.
    if (read && !warning) {
        own_.NoteRead(before);
    } else {
        own_ = {};
    }
    ShowInput(name);
    FollowOwnFile(read ? FileStamps{before} : FileStamps());
    if (warning) {
        Prompt().Message(*warning, MessageIcon::Warning);
    }
}

void KzInputEditor::ShowUnread(const QString& name) {
    own_ = {};
    ShowInput(name);
    FollowFiles({});
}

void KzInputEditor::FollowOwnFile(FileStamps file) {
    // Another window has written the file: what the form holds is no longer in it.
    FollowEditedFile(std::move(file), [this] { hide(); });
}

void KzInputEditor::ShowInput(const QString& name) {
    Show();
    NameInCaption(name);
    SetFileName(name);
    // Above all after a failed read: a run mustn't save values that the user has never touched.
    bench_.Kz.KzInputDirty = false;
    FillKzInpForm(bench_.Model.Source);
    NoteShownValues();
}

bool KzInputEditor::ShowsProjectFile() const {
    return SameFile(bench_.ProjectPath(shownName_), bench_.ProjectPath(bench_.Kz.Files().Inp));
}

void KzInputEditor::SetFileName(const QString& name) {
    shownName_ = name;
    fileName_->setText(name);
}

void KzInputEditor::NameInCaption(const QString& name) {
    setWindowTitle("kz Editing: " + name);
}

void KzInputEditor::StartNewInput(const QString& name) {
    setWindowTitle("kz Project: " + name);
    SetFileName(name);
    stormType_->setCurrentText("IA");
    soilType_->setCurrentIndex(0);
    bench_.Kz.KzInputDirty = true;
}

bool KzInputEditor::SaveKzInput() {
    bench_.Kz.RequireWorkingDirHeld();
    SourceAreaParams source = bench_.Model.Source;
    ReadKzInpForm(source);
    if (!SettleFileName()) {
        return false;
    }
    bench_.Model.Source = source;
    // Another name typed into the box is taken as the project directory knows it: the project, and
    // the model that reads it, need it relative and without the quotes of a pasted path.
    const QString typed = fileName_->text();
    const QString name = typed == bench_.Kz.Files().Inp ? typed : bench_.Directory.NameFor(typed);
    const QString path = bench_.ProjectPath(name);
    FailWith("SaveFileInp: Can't open file: " + path, [&] { fileio::WriteInpFile(path, source); });
    own_.NoteWritten(path);
    SetFileName(name);
    NameInCaption(name);
    FollowOwnFile(StampFiles({path}));
    NoteShownValues();
    if (bench_.Kz.IsOpen()) {
        bench_.Kz.SetFile(&KzProjectFileList::Inp, name);
    }
    return true;
}

bool KzInputEditor::SettleFileName() {
    if (!fileName_->text().contains(kNoFileSelected)) {
        return MayReplace(bench_.ProjectPath(fileName_->text()), own_);
    }
    const QString path = Prompt().SaveFile(KzInputRequest(bench_)).value_or(QString());
    if (!path.isEmpty()) {
        fileName_->setText(PickedInputName(bench_, path));
    }
    return !path.isEmpty();
}

void KzInputEditor::FillKzInpForm(const SourceAreaParams& source) {
    form_.Fill(source);
    // A storm type beyond the list shows no entry, and so is kept until the user picks one.
    stormType_->setCurrentIndex(std::max(source.StormType, 1) - 1);
    const QString soil = source.SoilType.isEmpty() ? SoilTextureNames.front() : source.SoilType;
    soilType_->setCurrentIndex(soilType_->findText(soil));
    soilType_->setEditText(soil);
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
    // The file would hold the legend alone, which reads as no soil type.
    if (soilType_->currentText().trimmed().isEmpty()) {
        throw Error("The box \"Soil Type\" is empty, but the file needs a value there.");
    }
    source.SoilType = soilType_->currentText();
    source.ErosionMethod = williams_->isChecked() ? RainfallFactorMethod::Williams
                           : gleams_->isChecked() ? RainfallFactorMethod::Gleams
                                                  : RainfallFactorMethod::Foster;
}

}  // namespace lorven
