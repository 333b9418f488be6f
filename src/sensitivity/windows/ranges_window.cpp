/*
 * Builds the window in which the user picks parameters and gives each a base value, a minimum, a
 * maximum and an increment. One class serves both kinds of project, with the kind choosing the
 * size, the headings and the texts, and Params() the rows. The constructor fills rows_, and the
 * other methods work on it: ShowBaseValues writes the boxes, KeepInRange corrects one when the
 * user leaves it, and AddTo copies them into the plan.
 */
#include "sensitivity/windows/ranges_window.h"

#include "project/numbers.h"
#include "sensitivity/range_check.h"

namespace lorven::Sensitivity {
namespace {

constexpr int kHelpTopic = 33;
constexpr int kBoxDigits = 8;

// Indexed by AnalysisParam, so the order must follow that enum.
constexpr std::array<const char*, kParamCount> kCaptions = {
    "Curve Number (CN)",
    "Soil Erodibility (K):",
    "Crop Factor (C):",
    "Practice Factor (P):",
    "Green Ampt Ksat (VKS) (cm/h)",
    "Green Ampt -Theta Initial (cm^3/cm^3)",
    "Particle Class Diameter, dp (cm)  (-1 => Model Selects dp based on Soil Type)",
    "Media Element Spacing (SS) (cm)",
};

// This table and the two after it are indexed by the project kind, with the source area first and
// the filter strip second.
constexpr std::array kSizes = {TwipsSize(8280, 5304), TwipsSize(8280, 5910)};
constexpr std::array<std::array<const char*, 5>, 2> kColumnHeads = {{
    {"KZ Parameters:", "Base Values", "Min Value", "Max Value", "Increment"},
    {"VFS Parameters:", "Base Values", "Min Values", "Max Values", "Increment"},
}};
constexpr std::array<ParameterWindow::Texts, 2> kTexts = {{
    {"Source Area (KZ) Parameter Selection", "Source Area Sensitivity Parameter Selections",
     "Base Project Files:", "cmdSetVFS", "Set VFS Parameters", "Load a different Base Project"},
    {"Filter Strip (VFS) Parameter Selection", "Filter Strip Sensitivity Parameter Selections",
     "Base Project Files:", "cmdSetKZ", "SetKZ Parameters", "Load a different Base Project"},
}};

}  // namespace

// Reads the box afresh at each call, so a correction or a new base value counts at once and no
// copy of the number has to be kept up to date.
double RangesWindow::ParamRow::Value(Box box) const {
    return LeadingNumber(Boxes[box]->text());
}

RangesWindow::RangesWindow(SetupCommands& setup, ProjectKind kind)
    : ParameterWindow(setup, kind, kSizes[kind]) {
    QList<LayoutItem> heads;
    for (const char* head : kColumnHeads[kind]) {
        heads << MakeColumnHead(head);
    }
    auto* grid = new QGridLayout;
    AddRow(grid, heads);
    for (const AnalysisParam param : Params()) {
        AddParamRow(grid, param);
    }
    // Both windows show this control, but it can be used only in the one for the source area.
    fullGrid_->setEnabled(kind == kSourceAreaProject);
    Arrange(kTexts[kind], kHelpTopic, grid, Row({fullGrid_}));
}

void RangesWindow::AddParamRow(QGridLayout* grid, AnalysisParam param) {
    ParamRow& row = rows_[param];
    row.Tick = MakeTick(param, kCaptions[param]);
    QList<LayoutItem> items{row.Tick};
    for (const Box box : {kBase, kMinimum, kMaximum, kIncrement}) {
        // The four boxes of a row share one name and are told apart by the index, which is the Box
        // value.
        row.Boxes[box] =
            MakeNumberBox(IndexedName(RowName("txtBase", param), box), kUnfilled, kBoxDigits);
        // param and box are captured by value because they are gone when the handler runs. The row
        // itself is looked up again through rows_.
        OnLostFocus(row.Boxes[box], [this, param, box] { KeepInRange(param, box); });
        items << row.Boxes[box];
    }
    AddRow(grid, items);
}

void RangesWindow::AddTo(SensitivityPlan& plan) const {
    for (const AnalysisParam param : Params()) {
        const ParamRow& row = rows_[param];
        // Rows that aren't ticked are copied too, with the tick saying whether they count. Entries
        // for parameters outside Params() are left alone, so windows of both kinds can add to one
        // plan.
        plan[param] = {row.Tick->isChecked(), row.Value(kBase), row.Value(kMinimum),
                       row.Value(kMaximum), row.Value(kIncrement)};
    }
}

void RangesWindow::ShowBaseValues(const ParamValues& values) {
    for (const AnalysisParam param : Params()) {
        // A new base project starts with a range of no width: a base value of 80 gives 80 in all
        // three boxes. The increment of 0 that goes with it is one that CheckIncrement accepts.
        for (const Box box : {kBase, kMinimum, kMaximum}) {
            ShowBaseText(rows_[param].Boxes[box], NumberText(values[param]));
        }
        ShowBaseText(rows_[param].Boxes[kIncrement], NumberText(0));
    }
}

void RangesWindow::KeepInRange(AnalysisParam param, Box box) {
    const ParamRow& row = rows_[param];
    // The saturated water content is taken from the base project at the moment the box is left, so
    // the limit follows a change of project. CheckValue uses it only for the initial water
    // content.
    const std::optional<Correction> correction =
        box == kIncrement ? CheckIncrement(param, row.Value(box))
                          : CheckValue(param, row.Value(box), Base().Soil.SatWaterContent);
    // A number that passes leaves the text just as the user typed it.
    if (correction) {
        Prompt().Message(correction->Message);
        SetBoxText(row.Boxes[box], correction->Text);
    }
}

}  // namespace lorven::Sensitivity
