/*
 * Reads comma-separated tables into a workbook and takes it step by step to a charted spreadsheet
 * file. ExcelGraph carries the workbook, its current path and the bytes of the last save from one
 * step to the next, and its saves all go through SaveCsvAsXls. MakeExcelXYChart saves to the
 * current path, so SaveCsvAsXls must come before it, or the table itself would be overwritten.
 */
#include "charts/excel_graph.h"

#include <QRegularExpression>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::MdlGraphs {
namespace {

/// The fields of a line; a comma between double quotes belongs to its field.
std::vector<Workbook::Cell> CsvRow(const QString& line) {
    if (line.trimmed().isEmpty()) {
        return {};
    }
    QStringList fields(1);
    bool quoted = false;
    for (const QChar c : line) {
        if (c == '"') {
            // Quotes switch the state and are dropped themselves: a,"b,c" gives the two fields a
            // and b,c. The state starts afresh on each line.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    std::vector<Workbook::Cell> cells;
    for (const QString& field : fields) {
        const std::optional<double> number = StrictNumber(field);
        cells.push_back(number ? Workbook::Cell(*number) : Workbook::Cell(field.trimmed()));
    }
    return cells;
}

}  // namespace

GraphFileParts SplitGraphFilePath(const QString& path) {
    const auto [folder, file] = SplitPath(path);
    // Everything from the first point on counts as the extension: "plot.v2.csv" splits into "plot"
    // and ".v2.csv".
    const QString name = file.section('.', 0, 0);
    return {folder, TrimLeft(name), TrimRight(file.mid(name.size()))};
}

bool BrowseGraphFile(const QString& path) {
    if (ExceedsSizeLimit(path)) {
        throw Error("Lorven_Graphs: Cancelling Open File - Back to main page.");
    }
    return FileExists(path) && path.contains(QRegularExpression(R"(.output[\\/])"));
}

Workbook ReadCsvTable(const QString& path) {
    Workbook workbook;
    for (const QString& line : ReadLines(path)) {
        // Null characters point to a binary file, such as a real workbook, that was picked by
        // mistake.
        if (line.contains(QChar::Null)) {
            throw Error("The file isn't a table of comma-separated text.", path);
        }
        workbook.Rows.push_back(CsvRow(line));
    }
    return workbook;
}

void ExcelGraph::OpenCsvInExcel(const QString& path) {
    program_.Require();
    // A table that can't be read throws before anything is assigned, so the earlier workbook and
    // path stay together.
    workbook_ = ReadCsvTable(path);
    path_ = path;
}

void ExcelGraph::SaveCsvAsXls(const QString& xlsPath) {
    const QByteArray bytes = program_.ConvertToXls(workbook_);
    WriteFile(xlsPath, bytes);
    // Noted after the write, for WouldReplaceOtherWork to compare with the file on disk.
    saved_ = bytes;
    path_ = xlsPath;
}

void ExcelGraph::MakeExcelXYChart(int seriesCount) {
    if (seriesCount < 1) {
        throw Error("The table holds no series to chart.", path_);
    }
    // These titles are placeholders until SetExcelChartTitles replaces them and keeps the series
    // count.
    workbook_.Chart = {seriesCount, "Graph Title", "X Axis", "Y Axis"};
    SaveCsvAsXls(path_);
}

void ExcelGraph::SetExcelChartTitles(const QString& xlsPath, const QString& title,
                                     const QString& xTitle, const QString& yTitle) {
    if (workbook_.Chart) {
        workbook_.Chart = {workbook_.Chart->SeriesCount, title, xTitle, yTitle};
    }
    SaveCsvAsXls(xlsPath);
    program_.Show(path_);
}

bool ExcelGraph::WouldReplaceOtherWork(const QString& xlsPath) const {
    // The contents are compared, so our own file counts as other work once someone has changed it.
    return FileExists(xlsPath) && ReadFile(xlsPath) != saved_;
}

}  // namespace lorven::MdlGraphs
