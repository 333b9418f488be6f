/*
 * Lets the user change the titles and value scales of a chart that is already drawn. A dialog
 * points to its chart and keeps a copy of the chart's data from when it was opened: Preview and
 * Done read the boxes and write to the chart, Cancel writes the copy back. Open must come before
 * the buttons are of use, since it sets the chart and fills the boxes. The functions at the end
 * look for the dialog that points to a given chart, so that the chart's owner can close it or pass
 * it new series.
 */
#include "charts/windows/chart_editor.h"

#include <cmath>

#include "platform/os/error.h"
#include "platform/ui/chart_scales.h"
#include "platform/ui/child_window.h"
#include "project/numbers.h"

namespace lorven::PlotRoutines {
namespace {

constexpr const char* kGraphEditorName = "frmEditGraph";
constexpr const char* kChartEditorName = "frmEditChart";

QLabel* BoldLabel(const QString& text) {
    return MakeLabel(text, {}, {.Bold = true});
}

/// The three boxes of a value scale.
struct ScaleBoxes {
    // The box names are built from the axis letter: "X" gives txtXmin, txtXmax and txtXinc.
    explicit ScaleBoxes(const QString& axis)
        : Axis(axis),
          Minimum(MakeTextBox("txt" + axis + "min")),
          Maximum(MakeTextBox("txt" + axis + "max")),
          Increment(MakeTextBox("txt" + axis + "inc")) {}

    void Fill(const ValueScale& scale) const {
        SetBoxText(Minimum, PlainText(scale.Minimum));
        SetBoxText(Maximum, PlainText(scale.Maximum));
        // This box holds the number of major divisions, not the step between them: 5 on a scale
        // from 0 to 10 means a step of 2.
        SetBoxText(Increment, PlainText(scale.MajorDivision));
    }

    /// Throws, naming the box, when the boxes give no scale that can be drawn.
    ValueScale Read(int minorDivision) const {
        const double minimum = Number(Minimum, "Minimum");
        const double maximum = Number(Maximum, "Maximum");
        const double divisions = Number(Increment, "Increment");
        // Equal bounds are refused too, as they leave no range: 5 and 5 fails here, and the
        // Minimum box is the one that gets the focus.
        if (minimum >= maximum) {
            Refuse(Minimum, "Minimum must be below the " + Axis + " Maximum.");
        }
        if (!IsDrawableRange(minimum, maximum)) {
            Refuse(Maximum, "Maximum is too close to the Minimum, or too far from it.");
        }
        // 0 fails the first test and 2.5 the last. The cast below therefore drops no fraction, and
        // a huge entry never reaches it.
        if (divisions < 1 || divisions > kMaxAxisDivisions || divisions != std::floor(divisions)) {
            Refuse(Increment,
                   QString("Increment is the number of divisions: a whole number from 1 to %1.")
                       .arg(kMaxAxisDivisions));
        }
        return FixedScale(minimum, maximum, static_cast<int>(divisions), minorDivision);
    }

    double Number(QLineEdit* box, const QString& label) const {
        if (const std::optional<double> value = StrictNumber(box->text())) {
            return *value;
        }
        // No return is needed after this, because Refuse always throws.
        Refuse(box, label + " must be a number.");
    }

    // Selects the faulty entry before it throws, so that the user can type over it. The axis goes
    // in front of the fault, as in "The X Minimum must be a number."
    [[noreturn]] void Refuse(QLineEdit* box, const QString& fault) const {
        box->setFocus();
        box->selectAll();
        throw Error("The " + Axis + ' ' + fault);
    }

    QString Axis;
    QLineEdit* Minimum;
    QLineEdit* Maximum;
    QLineEdit* Increment;
};

/// Both dialogs: the one for bar charts has no X scale, and stands in one column.
class ChartEditor : public ChildWindow {
public:
    ChartEditor(Desktop& desktop, ChartType type)
        : ChildWindow(desktop, type == ChartType::XY ? "Graph Parameters" : "Chart Parameters",
                      {}) {
        // The text boxes are made by the member initializers, which have run by now, so both
        // layouts can place them here.
        SetContents(Column({type == ChartType::XY ? MakeGraphBoxes() : MakeChartBoxes(), Stretch{},
                            Row({MakeButton("cmdPreview", "Preview", [this] { ApplySettings(); }),
                                 MakeButton("cmdDone", "Done", [this] { Done(); }),
                                 MakeButton("cmdCancel", "Cancel", [this] { Cancel(); })})}));
    }

    bool Edits(const ChartControl& chart) const { return chart_ == &chart; }

    /// The chart that the dialog works on has new series, but the same titles and scales.
    void TakeNewSeries() {
        // Copies from the chart, so the chart must hold its new data before this is called.
        savedPlotSettings_.Series = chart_->Data().Series;
        savedPlotSettings_.Bars = chart_->Data().Bars;
    }

    // The saved copy belongs to the chart opened last: opening the dialog for another chart
    // overwrites it.
    void Open(ChartControl& chart, QSize size) {
        chart_ = &chart;
        savedPlotSettings_ = chart.Data();
        SetWholeBoxText(title_, chart.Data().Title);
        SetWholeBoxText(xTitle_, chart.Data().XAxis.Title);
        SetWholeBoxText(yTitle_, chart.Data().YAxis.Title);
        if (xScale_) {
            xScale_->Fill(chart.Data().XAxis.Scale);
        }
        yScale_.Fill(chart.Data().YAxis.Scale);
        SetSize(size);
        move(TwipsPoint(4200, 4200));
        Show();
    }

private:
    QLayout* MakeGraphBoxes() {
        // Filling xScale_ is what marks the dialog as the one for XY charts. It stays empty for
        // bar charts, and Open and ApplySettings test it before they touch the X scale.
        const ScaleBoxes& x = xScale_.emplace("X");
        auto* grid = new QGridLayout;
        // Column 0 holds the row labels, column 1 the X boxes and column 2 the Y boxes. The title
        // belongs to neither axis, so its box spans columns 1 and 2.
        grid->addWidget(LabelOf(title_, BoldLabel("Graph Title")), 0, 0);
        grid->addWidget(title_, 0, 1, 1, 2);
        grid->addWidget(BoldLabel("X - Axis"), 1, 1, Qt::AlignHCenter);
        grid->addWidget(BoldLabel("Y - Axis"), 1, 2, Qt::AlignHCenter);
        AddRow(grid, {BoldLabel("Axis Title"), xTitle_, yTitle_});
        AddRow(grid, {BoldLabel("Minimum"), x.Minimum, yScale_.Minimum});
        AddRow(grid, {BoldLabel("Maximum"), x.Maximum, yScale_.Maximum});
        AddRow(grid, {BoldLabel("Increment"), x.Increment, yScale_.Increment});
        return grid;
    }

    QLayout* MakeChartBoxes() {
        auto* grid = new QGridLayout;
        AddRow(grid, {BoldLabel("Graph Title"), title_});
        AddRow(grid, {BoldLabel("X Axis Title"), xTitle_});
        AddRow(grid, {BoldLabel("Y Axis Title"), yTitle_});
        AddRow(grid, {BoldLabel("Y Minimum"), yScale_.Minimum});
        AddRow(grid, {BoldLabel("Y Maximum"), yScale_.Maximum});
        AddRow(grid, {BoldLabel("Y Increment"), yScale_.Increment});
        return grid;
    }

    /// Changes the chart only when every box is in order.
    void ApplySettings() {
        // The work is done on a copy. Read throws on a bad box, and SetData is then never reached.
        ChartData chart = chart_->Data();
        chart.Title = title_->text();
        chart.XAxis.Title = xTitle_->text();
        chart.YAxis.Title = yTitle_->text();
        if (xScale_) {
            // The minor division has no box, so the chart's present value is passed through.
            chart.XAxis.Scale = xScale_->Read(chart.XAxis.Scale.MinorDivision);
        }
        chart.YAxis.Scale = yScale_.Read(chart.YAxis.Scale.MinorDivision);
        // An X axis that is pinned, as the profile's is, stays at the bottom of the plot.
        chart.Intersection.Point = chart.YAxis.Scale.Minimum;
        chart_->SetData(chart);
    }

    /// Brings back the titles and the ranges. A scale that a preview has fixed stays fixed, and
    /// the X axis stays where the preview put it.
    void RestoreSettings() {
        // The saved copy carries the series as well as the settings. Without TakeNewSeries, this
        // would bring back old points after the chart was redrawn.
        ChartData chart = savedPlotSettings_;
        chart.YAxis.Scale.Auto = chart_->Data().YAxis.Scale.Auto;
        chart.Intersection = chart_->Data().Intersection;
        chart_->SetData(chart);
    }

    void Done() {
        // When a box is refused, the exception skips Unload, and the dialog stays open for the
        // correction.
        ApplySettings();
        Unload();
    }

    void Cancel() {
        RestoreSettings();
        Unload();
    }

    QLineEdit* title_ = MakeTextBox("txtTitle");
    QLineEdit* xTitle_ = MakeTextBox("txtXTitle");
    QLineEdit* yTitle_ = MakeTextBox("txtYTitle");
    std::optional<ScaleBoxes> xScale_;
    ScaleBoxes yScale_{"Y"};
    // Not owned, and null until Open. CloseEditorOf has to run before the chart goes away, or this
    // would dangle.
    ChartControl* chart_ = nullptr;
    ChartData savedPlotSettings_;
};

/// The dialog that works on the chart, if one does.
ChartEditor* EditorOf(Desktop& desktop, const ChartControl& chart) {
    // Both names are tried, since the chart isn't asked for its type. A dialog that is loaded but
    // works on another chart is passed over.
    for (const char* name : {kGraphEditorName, kChartEditorName}) {
        if (auto* editor = desktop.Find<ChartEditor>(name); editor && editor->Edits(chart)) {
            return editor;
        }
    }
    return nullptr;
}

}  // namespace

void OpenGraphEditor(Desktop& desktop, ChartControl& chart) {
    desktop.LoadHiddenAs<ChartEditor>(kGraphEditorName, desktop, ChartType::XY)
        .Open(chart, TwipsSize(6156, 3912));
}

void OpenChartEditor(Desktop& desktop, ChartControl& chart) {
    desktop.LoadHiddenAs<ChartEditor>(kChartEditorName, desktop, ChartType::Bar)
        .Open(chart, TwipsSize(5844, 3840));
}

void CloseEditorOf(Desktop& desktop, const ChartControl& chart) {
    if (ChartEditor* editor = EditorOf(desktop, chart)) {
        editor->Unload();
    }
}

void KeepEditorOf(Desktop& desktop, const ChartControl& chart) {
    if (ChartEditor* editor = EditorOf(desktop, chart)) {
        editor->TakeNewSeries();
    }
}

}  // namespace lorven::PlotRoutines
