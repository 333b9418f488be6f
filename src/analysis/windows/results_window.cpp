/*
 * Reads a result file into a window and holds back its chart and report buttons until that has
 * worked. Read drives the sequence: it names the file, disables the buttons, follows the file,
 * lets the derived class take the results, then enables the buttons and passes on the warnings.
 * The buttons it switches are those collected by MakeResultsButton and MakeFileRows.
 */
#include "analysis/windows/results_window.h"

#include "platform/os/error.h"

namespace lorven {
namespace {

constexpr double kTitlePointSize = 9.75;

// Indexed by output number, so a new caption has to go in at its output's place. With one caption
// too few the array would still compile and end in a null pointer.
constexpr std::array<const char*, kOutputCount> kOutputCaptions = {
    "Source Runoff (mm)",
    "Source Runoff (m^3)",
    "Filter Runoff (mm)",
    "Filter Runoff (m^3)",
    "Filter Infiltration (m^3)",
    "Source Sediment (kg)",
    "Source Sediment Concentration  (g/L)",
    "Filter Sediment (kg)",
    "Filter Sediment Concentration (g/L)",
    "Sediment Delivery Ratio (Filter/Source)",
    "Runoff Delivery Ratio (Filter/Source)",
};

}  // namespace

ResultsWindow::ResultsWindow(Workbench& bench, QSize size, const QString& fileLabelName)
    : ChildWindow(bench.Desk(), {}, size),
      bench_(bench),
      path_(MakeWrappedLabel("No file selected", fileLabelName)) {
    connect(&bench, &Workbench::AnalysisEnded, this, &ChildWindow::Unload);
}

void ResultsWindow::Read(const QString& path) {
    setWindowTitle("Working with: " + path);
    path_->setText(path);
    // Disabled first because the ResultReader is built outside the try block: if that throws, the
    // window stays open with the buttons off.
    EnableResultsButtons(false);
    Show();

    // A batch that writes the file again puts the window away, and with it what it has drawn.
    resultsFile_ = StampFiles({path});
    // Stamped and followed before the read, so that a write during the read still differs from the
    // stamp.
    FollowFiles(resultsFile_);
    ResultReader reader(path);
    QStringList warnings;
    try {
        warnings = TakeResults(reader);
    } catch (const Error&) {
        // The derived class may have taken part of the results by now, so the window goes away
        // rather than offer them.
        Unload();
        throw;
    }
    EnableResultsButtons(true);
    Show();
    for (const QString& warning : warnings) {
        Prompt().Message(warning, MessageIcon::Warning);
    }
}

QLabel* ResultsWindow::MakeTitle(const QString& text, const QString& name) {
    QLabel* title = MakeHeading(text, name);
    SetTextStyle(title, {.PointSize = kTitlePointSize, .Bold = true, .Italic = true});
    return title;
}

QPushButton* ResultsWindow::MakeResultsButton(const QString& name, const QString& caption,
                                              std::function<void()> handler) {
    return resultsButtons_.emplace_back(MakeWrappingButton(name, caption, std::move(handler)));
}

QLayout* ResultsWindow::MakeOutputOptions() {
    QList<LayoutItem> water;
    QList<LayoutItem> sediment;
    for (int output = 0; output < kOutputCount; ++output) {
        // Appending in output order makes an option's position in outputs_ its output number,
        // which SelectedOutput relies on.
        outputs_ << MakeOption(IndexedName("Option2", output), kOutputCaptions[output]);
        (output < kFldSEDkg ? water : sediment) << outputs_.last();
    }
    return Row({Column(water << Stretch{}), Column(sediment << Stretch{})});
}

QLayout* ResultsWindow::MakeFileRows(const QString& changeCaption, std::function<void()> change) {
    QPushButton* changeButton = MakeButton("cmdOpenResults", changeCaption, std::move(change));
    resultsButtons_ << changeButton;
    QHBoxLayout* file = Row({MakeLabel("Current Results File: ", "Label3"), path_});
    file->setStretchFactor(path_, 1);
    return Column({
        MakeRule(),
        file,
        Row({changeButton, Stretch{}, MakeCloseButton("cmdDismiss", "Dismiss")}),
    });
}

std::optional<int> ResultsWindow::Selected(const QList<QRadioButton*>& options) {
    const auto option = std::ranges::find_if(options, &QRadioButton::isChecked);
    // The distance from the start is the index: with the third option checked the result is 2, and
    // with none checked it is empty.
    return option == options.end() ? std::nullopt : std::optional<int>(option - options.begin());
}

void ResultsWindow::EnableResultsButtons(bool enabled) {
    for (QPushButton* button : resultsButtons_) {
        button->setEnabled(enabled);
    }
}

}  // namespace lorven
