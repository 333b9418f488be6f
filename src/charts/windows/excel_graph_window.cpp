/*
 * Takes a design graph table through the spreadsheet program as a chain of steps: open, save as a
 * workbook, make the chart, set its titles. Each step does its work on the shared graph_ object,
 * reports the file, enables the button of the next step and clicks it. The enabled buttons thus
 * record how far the chain has come. A step that the user cancels returns early and ends the
 * chain, and CloseFiles brings the buttons back to where a table can be opened again.
 */
#include "charts/windows/excel_graph_window.h"

#include <QScopeGuard>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/ui/chart_control.h"

namespace lorven {
namespace {

constexpr int kCommandsWidthPixels = 200;

/// A picture of the kind of graph that the user will get.
QWidget* MakeSample() {
    // The points are fixed examples and have nothing to do with the user's table.
    auto* sample = Named("OLEGr1", new ChartControl);
    sample->SetData({.Title = "Sample",
                     .XAxis = {"Filter Length (m)"},
                     .YAxis = {"Sediment Delivery Ratio"},
                     .Series = {{"T 1", {{2, 0.45}, {4, 0.22}, {6, 0.11}, {8, 0.05}, {10, 0.03}}},
                                {"T 2", {{2, 0.68}, {4, 0.44}, {6, 0.29}, {8, 0.19}, {10, 0.12}}},
                                {"T 3", {{2, 0.84}, {4, 0.66}, {6, 0.52}, {8, 0.41}, {10, 0.33}}}},
                     .ShowLegend = true});
    return sample;
}

/// Hides the main window for a scope, so that it can't cover a question of the spreadsheet program.
[[nodiscard]] auto HideMainWindow(Desktop& desktop) {
    QWidget* mainWindow = desktop.window();
    mainWindow->hide();
    // The guard shows the window again when the scope ends, also when the spreadsheet call throws.
    // The caller must keep it in a variable, or it would end at once and the window would be back
    // before the call.
    return qScopeGuard([mainWindow] { mainWindow->show(); });
}

}  // namespace

void ExcelGraphWindow::Open(Desktop& desktop, const QString& projectDir,
                            const DesignGraphRequest& request, const SpreadsheetProgram& program) {
    // A second call must not start another chain while the first window still has its files open.
    if (!desktop.Find(kName)) {
        desktop.Show<ExcelGraphWindow>(desktop, projectDir, request, program).IniLoad();
    }
}

ExcelGraphWindow::ExcelGraphWindow(Desktop& desktop, const QString& projectDir,
                                   const DesignGraphRequest& request,
                                   const SpreadsheetProgram& program)
    : ChildWindow(desktop, "Excel_Graphs", TwipsSize(11600, 8000)),
      tablePath_(WithHostSeparators(projectDir + request.DesignCsvPath)),
      request_(request),
      graph_(program) {
    QLabel* heading = MakeLabel("Graph Design Analysis", "Label1", {.Bold = true, .Italic = true});
    heading->setAlignment(Qt::AlignCenter);
    QHBoxLayout* body = Row({MakeSample(), MakeCommands()});
    body->setStretch(0, 1);
    QVBoxLayout* contents = Column(
        {heading, body,
         MakeWrappedLabel("This viewed file is a Sample file, your file is in the Excel "
                          "window. Click on that for make changes in format and print graph.",
                          "Label2", {.Color = Qt::red}),
         status_});
    contents->setStretchFactor(body, 1);
    SetContents(contents);
    // The chain clicks these two itself, and a hidden button can still be clicked from code. They
    // must exist by now, so MakeCommands has to run before this.
    save_->hide();
    makeGraph_->hide();
}

void ExcelGraphWindow::OnUnload() {
    // Closes what the steps may have left open, whichever of them was the last to run.
    graph_.CloseExcel();
}

QLayout* ExcelGraphWindow::MakeCommands() {
    const auto command = [this](const char* name, const char* caption, const char* toolTip,
                                std::function<void()> handler) {
        QPushButton* button = MakeButton(name, caption, std::move(handler));
        button->setToolTip(toolTip);
        button->setMinimumWidth(kCommandsWidthPixels);
        return button;
    };
    open_ = command("CmdOpen", "Open FileCSV",
                    "Open text files which type are CSV, comma separated variables",
                    [this] { OpenTable(); });
    save_ = command("CmdSave", "Save FileXLS", "Save the file opened type CSV in Excel format XLS",
                    [this] { SaveWorkbook(); });
    makeGraph_ =
        command("CmdGraph", "Make Graph", "Make a graph type (XY) with the data sheet by columns",
                [this] { MakeGraph(); });
    setTitles_ = command("CmdTitle", "Change Titles",
                         "Set the title of graph, and X - Y axis titles", [this] { SetTitles(); });
    closeFiles_ = command("CmdClose", "Close Files", "Close all opened Excel files",
                          [this] { CloseFiles(); });
    exit_ = command("CmdExit", "Close", "Close Application and Excel if this is open",
                    [this] { Unload(); });
    return Column({open_, save_, makeGraph_, title_, yTitle_, xTitle_, setTitles_, closeFiles_,
                   exit_, Stretch{}});
}

void ExcelGraphWindow::IniLoad() {
    move(0, 0);
    // Only Open and Close are left enabled. click() does nothing on a disabled button, so each
    // step has to enable the next one before it clicks it.
    for (QPushButton* button : {save_, makeGraph_, setTitles_, closeFiles_}) {
        button->setEnabled(false);
    }
    open_->setFocus();
    // The boxes are filled before the click below, because that click can run the whole chain, and
    // SetTitles reads them at its end.
    SetBoxText(title_, request_.ExcelGraphTitle);
    SetBoxText(xTitle_, request_.ExcelXAxisTitle);
    SetBoxText(yTitle_, request_.ExcelYAxisTitle);
    open_->click();
}

void ExcelGraphWindow::OpenTable() {
    // A false result ends the chain with the buttons as IniLoad left them, so the user can try
    // Open again.
    if (!MdlGraphs::BrowseGraphFile(tablePath_)) {
        return;
    }
    const QString extension = MdlGraphs::SplitGraphFilePath(tablePath_).GraphFileExt;
    if (extension != ".csv" && extension != ".xls") {
        Prompt().Message("File to open or save: Error, Pick a correct file: *.xls, *.csv");
    }
    graph_.OpenCsvInExcel(tablePath_);
    Report("File CSV opened: ");
    open_->setEnabled(false);
    // Enabled before the chain goes on, so that there is a way back if a later step stops.
    closeFiles_->setEnabled(true);
    save_->setEnabled(true);
    save_->click();
}

void ExcelGraphWindow::SaveWorkbook() {
    save_->setEnabled(false);
    const MdlGraphs::GraphFileParts table = MdlGraphs::SplitGraphFilePath(tablePath_);
    // The workbook goes into the folder of the table under the same name: run1.csv becomes
    // run1.xls.
    const std::optional<QString> target =
        ConfirmedTarget(table.GraphFileFolder + table.GraphFileName + ".xls");
    // Without a target the chain stops here. The save button is already disabled, so the way on is
    // CloseFiles, which enables Open again.
    if (!target) {
        return;
    }
    SetCurrentFolder(table.GraphFileFolder);
    {
        // The inner block ends before Report, so the main window is back when the message appears.
        const auto hidden = HideMainWindow(Desk());
        graph_.SaveCsvAsXls(*target);
    }
    Report("File XLS saved: ");
    makeGraph_->setEnabled(true);
    makeGraph_->click();
}

void ExcelGraphWindow::MakeGraph() {
    makeGraph_->setEnabled(false);
    graph_.MakeExcelXYChart(request_.ExcelSeriesCount);
    Report("File with Graph: ");
    // This is the only place that enables the button, and CloseFiles relies on that to tell
    // whether a chart was made.
    setTitles_->setEnabled(true);
    setTitles_->setFocus();
    setTitles_->click();
}

// Unlike the steps before it, this one leaves its own button enabled, so the user can change the
// boxes and run it again.
void ExcelGraphWindow::SetTitles() {
    // Closed first, since the user may save changes on the way out.
    graph_.CloseExcel();
    const std::optional<QString> target = ConfirmedTarget(graph_.GraphFilePath());
    if (!target) {
        return;
    }
    graph_.SetExcelChartTitles(*target, title_->text(), xTitle_->text(), yTitle_->text());
    Report("Graph with Titles: ");
    // The chain ends here: closing is offered by the focus but not clicked.
    closeFiles_->setFocus();
}

void ExcelGraphWindow::CloseFiles() {
    {
        const auto hidden = HideMainWindow(Desk());
        graph_.CloseExcel();
    }
    // After a chain that stopped early there is no graph to speak of.
    const bool hasGraph = setTitles_->isEnabled();
    // hasGraph must be read before this line, which clears the state that it is taken from.
    setTitles_->setEnabled(false);
    Report(hasGraph ? "File saved with Graph: " : "File closed without Graph: ");
    closeFiles_->setEnabled(false);
    open_->setEnabled(true);
    exit_->setFocus();
}

std::optional<QString> ExcelGraphWindow::ConfirmedTarget(const QString& path) {
    if (!graph_.WouldReplaceOtherWork(path)) {
        return path;
    }
    const std::optional<QString> chosen =
        Prompt().SaveFile({.Folder = SplitPath(path).Directory,
                           .FileName = path,
                           .Filter = "(Workbooks) *.xls | *.xls",
                           .Title = "The workbook exists: replace it or choose another name"});
    // An empty name counts as a cancelled prompt. The answer isn't checked again, since picking
    // the same path is how the user agrees to replace the file.
    return chosen && !chosen->isEmpty() ? chosen : std::nullopt;
}

// Called after a step has done its work, so that the path is the one graph_ holds by then.
void ExcelGraphWindow::Report(const QString& status) {
    Prompt().Message(status + graph_.GraphFilePath());
    status_->setText(status + graph_.GraphFilePath());
}

}  // namespace lorven
