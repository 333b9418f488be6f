#include "engine/windows/progress_window.h"

#include <QProgressBar>

#include "project/numbers.h"

namespace lorven {

ProgressWindow::ProgressWindow(Desktop& desktop, BatchRunControl& control)
    : ChildWindow(desktop, "Executing Simulations", TwipsSize(4035, 3825)), control_(control) {
    constexpr TextStyle kEmphasis{.PointSize = 9.75, .Bold = true, .Italic = true};
    QLabel* simNum = MakeLabel({}, "lblSimNum", {.Bold = true});
    QLabel* retVal = MakeLabel({}, "lblRetVal");
    QLabel* time = MakeLabel({}, "lblTime");
    QLabel* waitCode = MakeLabel({}, "lblWaitRC");
    QPushButton* cancel =
        MakeButton("cmdCancel", "Cancel Simulations", [this] { control_.Cancel(); });
    SetTextStyle(cancel, kEmphasis);
    cancel->setMinimumSize(TwipsSize(2895, 495));
    auto* bar = Named("ProgressBar1", new QProgressBar);
    bar->setTextVisible(false);

    auto* grid = new QGridLayout;
    AddRow(grid, {MakeLabel("Running Simulation:  ", "lbl1", kEmphasis), simNum});
    AddRow(grid, {MakeLabel("Last Return Code:", "Label2"), retVal});
    AddRow(grid, {MakeLabel("Elapsed Time (sec):", "Label1"), time});
    AddRow(grid, {MakeLabel("Last Wait Return Code:", "Label3"), waitCode});
    AddWideRow(grid, cancel);
    AddWideRow(grid,
               MakeWrappedLabel("(NOTE: There may be a Delay - Refresh Every 10 sec.)", "Label4"));
    AddWideRow(grid, bar);
    grid->setColumnStretch(1, 1);
    SetContents(grid);
    move(TwipsPoint(7500, 60));

    connect(&control, &BatchRunControl::RunsStarted, this, &ProgressWindow::Show);
    connect(&control, &BatchRunControl::RunStarting, this, [=](int number, int lastReturnCode) {
        simNum->setText(NumberText(number));
        retVal->setText(NumberText(lastReturnCode));
    });
    connect(&control, &BatchRunControl::Waited, this, [=](int elapsedSeconds, int code) {
        time->setText(NumberText(elapsedSeconds));
        waitCode->setText(NumberText(code));
    });
    connect(&control, &BatchRunControl::PercentReached, bar, &QProgressBar::setValue);
}

void ProgressWindow::OnUnload() {
    control_.Cancel();
}

}  // namespace lorven
