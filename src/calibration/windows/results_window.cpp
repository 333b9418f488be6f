#include "calibration/windows/results_window.h"

#include "calibration/windows/advanced_settings_window.h"

namespace lorven {
namespace {

/// How the text and the picture share the width, at any size of the window.
constexpr int kTextShare = 430;
constexpr int kPictureShare = 465;

}  // namespace

CalibrationResultsWindow::CalibrationResultsWindow(Desktop& desktop, std::function<void()> onUnload)
    : ChildWindow(desktop, "Results Inverse Calibration", TwipsSize(8820, 6360)),
      onUnload_(std::move(onUnload)) {
    path_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPushButton* close = MakeCloseButton("cmdClose", "&Close");
    auto* grid = new QGridLayout;
    AddWideRow(grid, path_);
    AddRow(grid, {text_, picture_});
    AddRow(
        grid,
        {Row({Stretch{}, close, Stretch{}}),
         Row({Stretch{},
              MakeButton("cmdOnetoOne", "1:1 Graph",
                         [this] { ShowPicture(folder_.OneToOnePicture()); }),
              MakeButton("cmdGraphFit", "Graph Fit", [this] { ShowPicture(folder_.FitPicture()); }),
              Stretch{}})});
    grid->setColumnStretch(0, kTextShare);
    grid->setColumnStretch(1, kPictureShare);
    SetContents(grid);
}

void CalibrationResultsWindow::Open(const InverseFolder& folder, const QString& fittedParamName,
                                    QSize size) {
    text_->clear();
    picture_->Clear();
    folder_ = folder;
    SetWholeBoxText(path_, folder.FittedParamFile(fittedParamName));
    textFile_ = StampFiles({path_->text()});
    FollowFiles(textFile_, [this] { hide(); });
    folder.RefuseOldResult(path_->text());

    QString text;
    for (const QString& line : FittedParamLines(path_->text())) {
        text += line + "\n\n";
    }
    text_->setPlainText(text);
    SetSize(size);
    Show();
    ShowPicture(folder.FitPicture());
}

void CalibrationResultsWindow::OnUnload() {
    // The settings go with the results of the calibration that they were made for.
    Desk().Unload(AdvancedSettingsWindow::kName);
    onUnload_();
}

void CalibrationResultsWindow::ShowPicture(const QString& path) {
    picture_->Clear();
    // Once the calibrator has written either file again, the window no longer shows what it holds.
    FileStamps shown = textFile_;
    shown.emplace_back(path);
    FollowFiles(std::move(shown), [this] { hide(); });
    folder_.RefuseOldResult(path);
    picture_->Load(path);
}

}  // namespace lorven
