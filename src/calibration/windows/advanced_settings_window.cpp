/*
 * Edits settings that it holds by reference, so a change reaches the calibration windows without
 * being handed back. The y/n options write through as they are toggled, the text boxes only in
 * SaveAndClose. Each Open runs Fill, which drops text that was typed but not saved.
 */
#include "calibration/windows/advanced_settings_window.h"

namespace lorven {
namespace {

constexpr QSize kSize = TwipsSize(3900, 3900);

}  // namespace

AdvancedSettingsWindow::AdvancedSettingsWindow(Desktop& desktop, InverseSettings& settings)
    : ChildWindow(desktop, "Advanced Settings", kSize), settings_(settings) {
    auto* grid = new QGridLayout;
    AddRow(grid, {MakeWrappedLabel("Number of iterations (0 for automatic)"), iterations_});
    AddRow(grid, {MakeLabel("Exit file name:"), fileName_});
    AddRow(grid, {LabelOf(plot_.Yes, MakeLabel("Show graph y/n")),
                  MakeChoice(plot_, settings.PlotInverseSim)});
    AddRow(grid, {LabelOf(constrain_.Yes, MakeLabel("Constrain NMS (y/n)")),
                  MakeChoice(constrain_, settings.ConstrainNms)});
    SetContents(Column({
        grid,
        Stretch{},
        Row({MakeButton("cmdSaveClose", "Save and Close", [this] { SaveAndClose(); }),
             MakeCloseButton("cmdClose", "Close", [this] { hide(); })}),
    }));
}

// Listening to Yes is enough, because picking No toggles it off. That relies on the frame: Qt
// makes radio buttons with the same parent exclude each other, so without a frame for each pair
// all four would form one group.
QWidget* AdvancedSettingsWindow::MakeChoice(const YesOrNo& options, bool& setting) {
    connect(options.Yes, &QRadioButton::toggled, this, [&setting](bool yes) { setting = yes; });
    auto* frame = new QWidget;
    frame->setLayout(Row({options.Yes, options.No}));
    return frame;
}

void AdvancedSettingsWindow::Open(const QString& owner) {
    owner_ = owner;
    Fill();
    SetSize(kSize);
    Show();
}

void AdvancedSettingsWindow::Fill() {
    iterations_->setText(QString::number(settings_.InverseIterations));
    fileName_->setText(settings_.FittedParamName);
    (settings_.PlotInverseSim ? plot_.Yes : plot_.No)->setChecked(true);
    (settings_.ConstrainNms ? constrain_.Yes : constrain_.No)->setChecked(true);
}

void AdvancedSettingsWindow::SaveAndClose() {
    // Either refusal leaves both settings as they were.
    const int iterations = ParseIterations(iterations_->text());
    // Called only for its check. The name is stored as typed, without ".out".
    FittedParamFileName(fileName_->text());
    settings_.InverseIterations = iterations;
    settings_.FittedParamName = fileName_->text();
    hide();
}

}  // namespace lorven
