/*
 * Edits the two storm inputs that consist of a few header values and a table of points.
 * SeriesEditor holds the shared part: laying out the form, finding a file when the project has
 * none, and turning the table's text into points and back. RainfallEditor and RunoffEditor supply
 * the boxes, the texts and the calls that read and write their format. Reading runs from the file
 * through the model into the form, and writing runs from the form through the model into the file.
 */
#include "editors/windows/series_editors.h"

#include "charts/windows/plot_routines.h"
#include "project/project_names.h"
#include "project/series_files.h"
#include "project/table_text.h"
#include "project/text_file.h"

namespace lorven {

SeriesEditor::SeriesEditor(Workbench& bench, const Description& description,
                           const QString& tableName)
    : InputEditor(bench, description), table_(MakeTableBox(tableName)) {}

// Called from the constructors of the derived editors, because the header boxes are their members
// and don't exist yet while the SeriesEditor constructor runs.
void SeriesEditor::SetSeriesForm(const QString& tableHeading,
                                 const QList<std::pair<QString, QLineEdit*>>& headerBoxes,
                                 QPushButton* plot) {
    // Kept for CheckForm, which uses the labels to say which box it means.
    headerBoxes_ = headerBoxes;
    auto* header = new QGridLayout;
    header->setColumnStretch(0, 1);
    for (const auto& [label, box] : headerBoxes) {
        AddRow(header, {MakeWrappedLabel(label), box});
    }
    SetForm(Column({MakeLabel(tableHeading, "Label1", {.Bold = true}), table_, header,
                    Row({Stretch{}, plot})}));
}

void SeriesEditor::OpenSeries(const OpenTexts& texts, const Reader& read) {
    NameProjectFile();
    // A project without a name for this input asks for an existing file first. If none is picked,
    // nothing is read and the form stays as it is.
    if (IsUntitled(Project().ShownName(Slot())) && !PickExistingFile(texts)) {
        return;
    }
    std::optional<QString> warning;
    // The warning is carried out of the callback, so it is dealt with after the reader has filled
    // the form. If the callback doesn't run, it stays empty and the file is kept.
    OpenProjectFile(texts.Read, [&](const QString& path) { warning = read(path); });
    if (warning) {
        DisownFile();
        Prompt().Message(*warning, MessageIcon::Warning);
    }
}

void SeriesEditor::CheckForm() const {
    // Checks the header boxes only; the table's text is not looked at here.
    for (const auto& [label, box] : headerBoxes_) {
        RequireOneField(box->text(), QString("The box \"%1\"").arg(label));
    }
}

bool SeriesEditor::PickExistingFile(const OpenTexts& texts) {
    const std::optional<QString> path =
        Prompt().OpenFile({.Folder = Bench().ProjectPath("inputs"), .Filter = texts.Filter});
    if (!path) {
        Prompt().Message(texts.Cancelled);
        return false;
    }
    // A path typed into the dialog may name no file, so this is tested before the project takes
    // the name.
    if (!FileExists(*path) || ExceedsSizeLimit(*path)) {
        return false;
    }
    // The project gets the name that its directory knows the file by, or the full path when there
    // is no such name.
    Project().SetFile(Slot(), Bench().Directory.NameOf(*path).value_or(*path));
    return true;
}

void SeriesEditor::FillTable(const Series& points) {
    table_->setPlainText(flxgrdFills::SeriesText(points));
}

// The counterpart of FillTable: both go through flxgrdFills, so the text that one shows is in the
// form that the other reads.
Series SeriesEditor::ParseTable() const {
    return flxgrdFills::ParseSeriesText(table_->toPlainText());
}

RainfallEditor::RainfallEditor(Workbench& bench)
    : SeriesEditor(bench,
                   {.Slot = &ProjectFileList::Irn,
                    .Size = TwipsSize(7200, 5800),
                    .HelpTopic = 8,
                    .Heading = "Storm Hyetograph (*.irn)",
                    .HeadingName = "lblEditirn",
                    .FileBoxName = "txtIRNFile",
                    .SaveName = "cmdSaveirn",
                    .SaveAndCloseName = "cmdSaveExitirn"},
                   "txtHyet") {
    SetSeriesForm("Enter time(s), rainfall rate (m/s)",
                  {{"Maximum rainfall intensity for the storm, RPEAK (m/s)", peak_}},
                  MakeButton("cmdPlot", "Plot Hyetograph", [this] {
                      // The table is parsed into the model first, so the plot shows what is typed
                      // now, saved or not. The chart is handed a function instead of the points,
                      // so calling it again yields the model's current ones.
                      Model().Rainfall.Points = ParseTable();
                      PlotRoutines::PlotIrnHyetograph(
                          Desk(), kName, [this] { return Model().Rainfall.Points; },
                          FollowedFiles());
                  }));
}

void RainfallEditor::ReadIntoForm() {
    constexpr OpenTexts kTexts{
        "(Rainfall Files) *.irn | *.irn",
        "OpenFileIrn: Bad filename, Cancelling Open File - Back to main page",
        {"OpenFileIrn: Filename:%1 does not exist - Try again", "OpenFileIrn: Can't open file: %1"},
    };
    OpenSeries(kTexts, [this](const QString& path) {
        RainfallTable& rainfall = Model().Rainfall;
        // The typed peak goes in before the read, so if the reader leaves Rpeak alone, the box
        // keeps its text.
        rainfall.Rpeak = peak_->text();
        // The warning is held back until the form is filled, so that the values that could be read
        // are shown as well.
        std::optional<QString> warning = fileio::ReadIrnFile(path, rainfall);
        SetBoxText(peak_, rainfall.Rpeak);
        FillTable(rainfall.Points);
        return warning;
    });
}

void RainfallEditor::Write(const QString& path) {
    // The model is replaced as a whole before the file is written, so both hold the same values.
    // Should parsing the table throw, neither the model nor the file has been touched.
    Model().Rainfall = {peak_->text(), ParseTable()};
    fileio::WriteIrnFile(path, Model().Rainfall);
}

RunoffEditor::RunoffEditor(Workbench& bench)
    : SeriesEditor(bench,
                   {.Slot = &ProjectFileList::Iro,
                    .Size = TwipsSize(7500, 6700),
                    .HelpTopic = 9,
                    .Heading = "Storm Runoff Hydrograph (*.iro)",
                    .HeadingName = "lblEditiro",
                    .FileBoxName = "txtIROFile",
                    .SaveName = "cmdSaveiro",
                    .SaveAndCloseName = "cmdSaveExitiro"},
                   "txtRo") {
    SetSeriesForm("Enter Time (s), Runoff rate (m^3/s)",
                  {{"Source Area Width, SWIDTH (m)", width_},
                   {"Source area flow path length, SLENGTH (m)", length_},
                   {"Peak flow of incoming hydrograph, BCROPEAK (m^3/s)", peak_}},
                  MakeButton("cmdPlot", "Plot Hydrograph", [this] {
                      PlotRoutines::PlotIroHydrograph(
                          Desk(), kName, [this] { return Model().Runoff.Points; }, FollowedFiles());
                  }));
}

void RunoffEditor::ReadIntoForm() {
    constexpr OpenTexts kTexts{
        "(Runoff Files) *.iro | *.iro",
        "OpenFileIro: Bad filename, Cancelling Open File - Back to main page",
        {"OpenFileIro: Filename:%1 does not exist - Try again", "Can't open file: %1"},
    };
    OpenSeries(kTexts, [this](const QString& path) {
        RunoffTable& runoff = Model().Runoff;
        // Puts the three typed header values into the model before the read, as the rainfall
        // editor does with its peak. The points are copied into the parameter, so the same table
        // can be read and assigned in one statement.
        runoff = WithTypedHeader(runoff.Points);
        std::optional<QString> warning = fileio::ReadIroFile(path, runoff);
        SetBoxText(width_, runoff.SourceWidth);
        SetBoxText(length_, runoff.SourceLength);
        SetBoxText(peak_, runoff.RunoffPeak);
        FillTable(runoff.Points);
        return warning;
    });
}

RunoffTable RunoffEditor::WithTypedHeader(Series points) const {
    // The values are matched by position, so their order has to follow the fields of RunoffTable.
    // The points are a copy of the caller's and can be moved on.
    return {width_->text(), length_->text(), peak_->text(), std::move(points)};
}

void RunoffEditor::Write(const QString& path) {
    // Header and table are both taken from the form, so the points from the last read don't reach
    // the file unless the table still shows them.
    Model().Runoff = WithTypedHeader(ParseTable());
    fileio::WriteIroFile(path, Model().Runoff);
}

}  // namespace lorven
