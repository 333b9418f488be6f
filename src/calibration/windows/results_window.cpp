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

    QPushButton* close = MakeButton("cmdClose", "&Close", [this] {
        Desk().Unload(AdvancedSettingsWindow::kName);
        Unload();
    });
    auto* grid = new QGridLayout;
    AddRow(grid, {path_});
    AddRow(grid, {text_, picture_});
    AddRow(
        grid,
        {Row({Stretch{}, close, Stretch{}}),
         Row({Stretch{},
              MakeButton("cmdOnetoOne", "1:1 Graph", [this] { picture_->Load(oneToOnePicture_); }),
              MakeButton("cmdGraphFit", "Graph Fit", [this] { picture_->Load(fitPicture_); }),
              Stretch{}})});
    grid->setColumnStretch(0, kTextShare);
    grid->setColumnStretch(1, kPictureShare);
    SetContents(grid);
}

void CalibrationResultsWindow::Open(const InverseFolder& folder, const QString& fittedParamName,
                                    QSize size) {
    text_->clear();
    picture_->Clear();
    fitPicture_ = folder.FitPicture();
    oneToOnePicture_ = folder.OneToOnePicture();
    path_->setText(folder.FittedParamFile(fittedParamName));

    QString text;
    for (const QString& line : FittedParamLines(path_->text())) {
        text += line + "\n\n";
    }
    text_->setPlainText(text);
    SetSize(size);
    Show();
    picture_->Load(fitPicture_);
}

}  // namespace lorven
