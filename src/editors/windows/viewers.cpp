/*
 * Fills windows with the whole text of a file and keeps it up to date. A file picked in a dialog
 * or named by the caller goes to ShowAndFollow, which reads it and leaves the window a callback
 * that repeats these steps after the next write; SetReport takes its lines ready made instead.
 * GeneralViewer's methods share a path and a test for charts. Taking a new file drops the test, so
 * OfferGraphs has to come after the file.
 */
#include "editors/windows/viewers.h"

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven {
namespace {

QLabel* MakeViewerHeading(const QString& text, const QString& name) {
    return MakeLabel(text, name,
                     {.PointSize = 12, .Bold = true, .Italic = true, .Color = Qt::darkGreen});
}

QString TextOf(const QStringList& lines) {
    // The last line gets its line end too: "a" and "b" become "a\nb\n", while an empty list gives
    // no text rather than one blank line.
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

std::optional<QString> PickOutputFile(const Workbench& bench, const QString& filter) {
    return bench.Prompt().OpenFileUpTo(kMaxPickedFileBytes,
                                       {.Folder = bench.ProjectPath("output"), .Filter = filter});
}

/// Shows the file through `show`, which reads it, and follows it: once it is written again, it is
/// shown anew, or the window is put away if it can't be.
void ShowAndFollow(ChildWindow& window, const QString& path,
                   const std::function<void(const QString&)>& show) {
    // Stamped before the read: a write that falls between the two still differs from these stamps
    // and brings another reading. Stamps taken afterwards would hide it.
    FileStamps stamps = StampFiles({path});
    show(path);
    // The callback holds its own copies of path and show, since it runs after the caller has
    // returned.
    window.FollowFiles(std::move(stamps), [&window, path, show] {
        try {
            // The size is checked again because the file may have grown since it was last shown.
            if (FileExists(path) && !ExceedsSizeLimit(path)) {
                ShowAndFollow(window, path, show);
                return;
            }
        } catch (const Error&) {
            // Unreadable now: the window goes, as it would for a file over the limit.
        }
        window.Unload();
    });
}

}  // namespace

ModelOutputViewer::ModelOutputViewer(Workbench& bench, QSize size, QLabel* heading,
                                     std::initializer_list<OutputKind> kinds)
    : ChildWindow(bench.Desk(), "Output Viewer", size), bench_(bench) {
    auto* buttons = new QHBoxLayout;
    for (const OutputKind& kind : kinds) {
        // kind is captured by value: the list ends with the constructor's call, but the button is
        // pressed later.
        buttons->addWidget(MakeWrappingButton(kind.ButtonName, kind.Caption,
                                              [this, kind] { PickAndShow(kind.Filter); }));
    }
    SetContents(Column({
        Row({heading, Stretch{}, MakeCloseButton("cmdClose", "Close Window")}),
        Row({MakeLabel("File:", "Label2"), fileName_}),
        buttons,
        text_,
    }));
}

void ModelOutputViewer::ClearText() {
    text_->clear();
    // Without this, the next write of the file would bring the text back.
    FollowFiles({});
}

void ModelOutputViewer::PickAndShow(const QString& filter) {
    if (const std::optional<QString> path = PickOutputFile(bench_, filter)) {
        ShowFile(*path);
    }
}

void ModelOutputViewer::ShowFile(const QString& path) {
    ShowAndFollow(*this, path, [this](const QString& shown) {
        // The read comes first, so that one that throws leaves the old text and the old name
        // together.
        text_->setPlainText(TextOf(ReadLines(shown)));
        fileName_->setText(BareFileName(shown));
    });
}

StripOutputViewer::StripOutputViewer(Workbench& bench)
    : ModelOutputViewer(
          bench, TwipsSize(9500, 6900), MakeViewerHeading("Lorven Output Viewer", "lblOutText"),
          {
              {"cmdViewSum", "View Summary File (osp)", "(Summary Files) *.osp | *.osp"},
              {"cmdOsmOut", "General Outputs (osm)", "(General Output Files) *.osm | *.osm"},
              {"cmdOhyOut", "Detailed Hydrographs (ohy)",
               "(Detailed Hydrograph Files) *.ohy | *.ohy"},
              {"cmdOg1Out", "Sediment Transport (og1)", "(Sediment Transport Files) *.og1 | *.og1"},
              {"cmdOg2Out", "Flow through VFS (og2)", "(Flow through VFS Files) *.og2 | *.og2"},
              {"cmdWQ", "Water Quality (owq)", "(Summary Files) *.owq | *.owq"},
          }) {}

KzOutputViewer::KzOutputViewer(Workbench& bench)
    : ModelOutputViewer(
          bench, TwipsSize(9120, 6500), MakeViewerHeading(" KZ Output Viewer", "Label1"),
          {
              {"cmdViewOut", "Outputs Part 1 (*.out)", "(Output Files) *.out | *.out"},
              {"cmdViewHyt", "Outputs Part 2 (*.hyt)", "(Output Files) *.hyt | *.hyt"},
          }) {}

GeneralViewer::GeneralViewer(Workbench& bench)
    : ChildWindow(bench.Desk(), "General Output Viewer", TwipsSize(10200, 7200)),
      graphs_(MakeButton("cmdViewGraphs", "View Graphical Results",
                         [&bench] { emit bench.Main().GraphicalResultsRequested(); })) {
    move(TwipsPoint(400, 400));
    // Open to typing until LockText, which ShowFile calls at each reading. SetReport leaves the
    // lock as it is.
    text_->setReadOnly(false);
    SetContents(Column({
        Row({MakeViewerHeading("General Output Viewer:", "lblOutText"), path_}),
        text_,
        Row({graphs_, Stretch{}, MakeCloseButton("cmdClose", "Close")}),
    }));
    // A child hidden explicitly stays hidden when its window is shown, so the button waits for
    // DecideOnGraphs.
    graphs_->hide();
}

void GeneralViewer::SetReport(const QString& path, const QStringList& lines, FileStamps shown) {
    TakePath(path);
    path_->setText(path);
    text_->setPlainText(TextOf(lines));
    FollowFiles(std::move(shown));
}

void GeneralViewer::ShowFile(const QString& path) {
    // Kept out of the callback below: a redraw of the same file must not drop the test that
    // OfferGraphs set.
    TakePath(path);
    ShowAndFollow(*this, path, [this](const QString& shown) {
        const QStringList lines = ReadLines(shown);
        path_->setText(shown);
        text_->setPlainText(TextOf(lines));
        LockText();
        // The file may have been written again as another kind of file, or become one with charts.
        DecideOnGraphs();
    });
}

void GeneralViewer::OfferGraphs(std::function<bool(const QString&)> holdsGraphs) {
    holdsGraphs_ = std::move(holdsGraphs);
    DecideOnGraphs();
}

void GeneralViewer::TakePath(const QString& path) {
    shownPath_ = path;
    holdsGraphs_ = nullptr;
    graphs_->hide();
}

void GeneralViewer::DecideOnGraphs() {
    // An empty holdsGraphs_ has to be ruled out first, as calling it would throw.
    graphs_->setVisible(holdsGraphs_ && holdsGraphs_(shownPath_));
}

void Misc1::ViewGeneralOutputFile(Workbench& bench, const QString& defaultPath,
                                  const QString& extension) {
    const QString filter = QString("Output Files (*.%1) | *.%1").arg(extension);
    const QString path =
        defaultPath.isEmpty() ? PickOutputFile(bench, filter).value_or(QString()) : defaultPath;
    // The path is empty when nothing was picked. The size is checked here because a defaultPath
    // hasn't been through the dialog and its limit.
    if (path.isEmpty() || ExceedsSizeLimit(path)) {
        return;
    }
    auto& viewer = bench.LoadHidden<GeneralViewer>();
    // Reads before Show and before the note below: when it throws, a hidden viewer stays hidden
    // and LastViewedOutputFile keeps its value.
    viewer.ShowFile(path);
    viewer.Show();
    bench.State.LastViewedOutputFile = path;
}

}  // namespace lorven
