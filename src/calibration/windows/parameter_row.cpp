/*
 * Builds the row of controls for one calibration parameter and reads it back as a RowSetting. An
 * option's position, its title and its RowChoice value share one index, so the three must keep the
 * same order. Selecting an option opens the boxes that the choice needs and locks and empties the
 * rest; Setting then reports the selected option with the text of the boxes.
 */
#include "calibration/windows/parameter_row.h"

namespace lorven {
namespace {

constexpr int kBoxDigits = 8;
constexpr int kLabelColumn = 1;

const QStringList kChoiceTitles = {"No", "Change", "Calibrate"};
constexpr const char* kTitleGap = "  ";

/// What completes the names of a row's controls. Both windows use the same ones.
struct Suffixes {
    const char* Boxes;
    const char* Options = Boxes;
    const char* CalibrateOption = Options;
};
// The position in this table is the row's index, so a new parameter needs its entry at the same
// place. A suffix that is left out repeats the one before it: "SAV" serves boxes and options
// alike, while "VSK" serves all three options of the first row.
constexpr auto kSuffixes = std::to_array<Suffixes>({
    {"VertSatK", "VSK"},
    {"SAV"},
    {"OS"},
    {"SMax", "SMax", "SMAx"},
    {"SStg"},
    {"FF"},
    {"FW"},
    {"FL"},
    {"NK"},
    {"Sok"},
});

QLabel* MakeTitle(const QString& text) {
    QLabel* title = MakeLabel(text);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return title;
}

QLineEdit* MakeBox(const QString& prefix, int row) {
    return MakeNumberBox(prefix + kSuffixes.at(row).Boxes, kEmptyBox, kBoxDigits);
}

QString OptionName(int row, int choice) {
    const Suffixes& suffixes = kSuffixes.at(row);
    // Only the last option can have its own spelling: row 3 gives "Opt1SMax" and "Opt2SMax", but
    // "Opt3SMAx".
    const bool calibrate = static_cast<RowChoice>(choice) == RowChoice::Calibrate;
    return IndexedName(QString("Opt%1").arg(choice + 1) +
                           (calibrate ? suffixes.CalibrateOption : suffixes.Options),
                       choice);
}

void SetOpen(QLineEdit* box, bool open) {
    SetLocked(box, !open);
    box->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
    // A closed box loses its text, so a value typed for one choice doesn't linger under another.
    if (!open) {
        box->setText(kEmptyBox);
    }
}

}  // namespace

void ParameterRow::AddTitles(QGridLayout* grid) {
    AddRow(grid, {MakeTitle(kChoiceTitles.join(kTitleGap)), Stretch{}, MakeTitle("New value"),
                  MakeTitle("Mi n"), MakeTitle("Max")});
    grid->setColumnStretch(kLabelColumn, 1);
}

ParameterRow::ParameterRow(QGridLayout* grid, int index, const QString& label)
    : new_(MakeBox("txtNew", index)),
      min_(MakeBox("txtMin", index)),
      max_(MakeBox("txtMax", index)) {
    auto* frame = new QWidget;
    auto* cells = new QGridLayout(frame);
    cells->setContentsMargins({});
    // Each option stands under its word of the title.
    const QFontMetrics font = frame->fontMetrics();
    cells->setSpacing(font.horizontalAdvance(kTitleGap));
    for (int i = 0; i < std::ssize(options_); ++i) {
        options_[i] = MakeOption(OptionName(index, i));
        options_[i]->setAccessibleName(kChoiceTitles[i]);
        cells->addWidget(options_[i], 0, i, Qt::AlignCenter);
        cells->setColumnMinimumWidth(i, font.horizontalAdvance(kChoiceTitles[i]));
        QObject::connect(options_[i], &QRadioButton::toggled, frame,
                         [newBox = new_, minBox = min_, maxBox = max_,
                          choice = static_cast<RowChoice>(i)](bool selected) {
                             // The signal also comes from the option that is switched off; the one
                             // switched on decides alone.
                             if (selected) {
                                 SetOpen(newBox, choice == RowChoice::Change);
                                 SetOpen(minBox, choice == RowChoice::Calibrate);
                                 SetOpen(maxBox, choice == RowChoice::Calibrate);
                             }
                         });
    }
    AddRow(grid, {frame, MakeWrappedLabel(label), new_, min_, max_});
}

void ParameterRow::Reset() const {
    // The change of option runs the handler that locks and empties the boxes. When "No" is already
    // selected, Qt sends no signal and nothing changes.
    options_.front()->setChecked(true);
}

RowSetting ParameterRow::Setting() const {
    // One option must be selected: without one, the search ends at 3, which stands for no choice.
    const auto choice = std::ranges::find_if(options_, &QRadioButton::isChecked) - options_.begin();
    return {static_cast<RowChoice>(choice), new_->text(), min_->text(), max_->text()};
}

}  // namespace lorven
