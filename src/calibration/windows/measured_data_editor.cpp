#include "calibration/windows/measured_data_editor.h"

#include "calibration/measured_series.h"
#include "calibration/windows/calibration_files.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"
#include "project/text_file.h"

namespace lorven {
namespace {

constexpr QSize kSize = TwipsSize(7416, 6844);

MeasuredFile ReadExistingFile(const QString& path) {
    if (FileSize(path).value_or(0) == 0) {
        throw Error("OpenFileMeas_Hyd: Filename:" + path + " does not exist - Try again");
    }
    try {
        return ReadMeasuredFile(path);
    } catch (const Error& error) {
        if (error.Line() > 0) {
            throw;
        }
        throw Error("Can't open file: " + path);
    }
}

}  // namespace

MeasuredDataEditor::MeasuredDataEditor(Workbench& bench)
    : ChildWindow(bench.Desk(), "Edit Measured Data", kSize), bench_(bench) {
    // Its name would now lead into another project's inverse folder.
    connect(&bench, &Workbench::ProjectDirectoryMoved, this, &ChildWindow::Unload);
    SetContents(Column({
        MakeLabel("Measured Data File:"),
        fileName_,
        columns_,
        table_,
        Row({MakeButton("cmdSaveMeasH", "Save - Continue Editing", [this] { SaveFileMeas(); }),
             MakeButton("cmdSaveExitMeasH", "Save and Close",
                        [this] {
                            if (SaveFileMeas()) {
                                Unload();
                            }
                        }),
             MakeCloseButton("cmdClose", "Close", [this] { hide(); }), Stretch{},
             MakeButton("cmdHelp", "Help",
                        [this] { Prompt().Message("Help menu is under construction"); })}),
    }));
}

void MeasuredDataEditor::Open(const QString& name, const Texts& texts) {
    // Reading a file would drop the rows that the user has typed and not saved.
    if (!isHidden() && HoldsTypedValues()) {
        Show();
        if (!HoldsTypedRowsOf(name)) {
            throw Error(QString("The rows typed for %1 are not saved, so \"Edit\" didn't read "
                                "another file. Save them, or close the editor, and press \"Edit\" "
                                "again.")
                            .arg(TrimRight(fileName_->text())));
        }
        return;
    }
    table_->setPlainText(" ");
    own_ = {};
    FollowFiles({});
    columns_->setText(texts.Columns);
    OpenFileMeas(name, texts.Filter);
    NoteShownValues();
    SetSize(kSize);
    Show();
}

void MeasuredDataEditor::OpenFileMeas(const QString& name, const QString& filter) {
    const QString path = PathOf(name);
    const std::optional<QString> inside = bench_.Directory.NameOf(path);
    const QString shownName = inside ? '\\' + *inside : path;
    if (!IsUntitled(path)) {
        Read(path, shownName);
        return;
    }
    ProposeName(shownName);
    const std::optional<QString> picked =
        Prompt().OpenFile({.Folder = bench_.ProjectPath("inputs"), .Filter = filter});
    if (!picked) {
        Prompt().Message("OpenFileMeas: Bad filename, Cancelling Open File - Back to main page");
    } else if (!picked->isEmpty() && !ExceedsSizeLimit(*picked)) {
        Read(*picked, bench_.Directory.NameOf(*picked).value_or(*picked));
    }
}

void MeasuredDataEditor::Read(const QString& path, const QString& shownName) {
    const FileStamp before(path);
    MeasuredFile file;
    if (!Desk().Attempt([&] { file = ReadExistingFile(path); })) {
        ProposeName("inverse\\Untitled.txt");
        return;
    }
    fileName_->setText(shownName);
    table_->setPlainText(flxgrdFills::MeasHydText(file.Rows));
    if (file.Warning) {
        Prompt().Message(*file.Warning, MessageIcon::Warning);
    } else {
        // Only a file that the table shows whole is saved over without a question.
        own_.NoteRead(before);
    }
    FollowOwnFile({before});
}

void MeasuredDataEditor::FollowOwnFile(FileStamps file) {
    // Another window or program has written the file: the table no longer shows it.
    FollowEditedFile(std::move(file), [this] { hide(); });
}

void MeasuredDataEditor::ProposeName(const QString& name) {
    // A new series isn't offered the name of one that the table doesn't show.
    fileName_->setText(FileSize(PathOf(name)).value_or(0) == 0 ? name : QString());
}

QString MeasuredDataEditor::PathOf(const QString& name) const {
    // The "\" in front of a name that was read doesn't make it a full path.
    return bench_.Directory.PathOf(name.startsWith('\\') ? name.mid(1) : name);
}

bool MeasuredDataEditor::HoldsTypedRowsOf(const QString& name) const {
    return !isHidden() && HoldsTypedValues() && SameFile(PathOf(fileName_->text()), PathOf(name));
}

bool MeasuredDataEditor::SaveTypedRowsOf(const QString& name) {
    if (HoldsTypedRowsOf(name)) {
        return SaveFileMeas();
    }
    // The calibrator doesn't read what an editor of another file shows. Rows typed there stay on
    // the screen, to be saved where the user meant them.
    if (!HoldsTypedValues() && !SameFile(PathOf(fileName_->text()), PathOf(name))) {
        hide();
    }
    return true;
}

bool MeasuredDataEditor::SaveFileMeas() {
    if (fileName_->text().trimmed().isEmpty()) {
        throw Error(R"("Measured Data File" needs a name, such as inverse\plot1.txt.)");
    }
    flxgrdFills::CheckMeasHydText(table_->toPlainText());
    const MeasuredSeries series = flxgrdFills::ParseMeasHydText(table_->toPlainText());
    const QString path = PathOf(fileName_->text());
    if (!MayReplace(path, own_)) {
        return false;
    }
    WriteMeasuredFile(path, series);
    own_.NoteWritten(path);
    FollowOwnFile(StampFiles({path}));
    NoteShownValues();
    return true;
}

}  // namespace lorven
