/*
 * Turns a Workbook into an .xlsx file through libxlsxwriter. WriteXlsxFile creates the book, has
 * the table sheet filled, then the chart added if there is one, and closes the book. The helpers
 * work on that one book and return the library's error codes instead of throwing, so that a failed
 * step still reaches the close that frees the book.
 */
#include "platform/os/workbook.h"

#include <QFile>
#include <algorithm>

#include <xlsxwriter.h>

#include "platform/os/error.h"

namespace lorven {
namespace {

constexpr const char* kTableSheet = "Sheet1";
constexpr lxw_row_t kLastChartedRow = 999;  // Counted from 0.

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                    const Workbook::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return worksheet_write_number(sheet, row, column, *number, nullptr);
    }
    return worksheet_write_string(sheet, row, column, qUtf8Printable(std::get<QString>(cell)),
                                  nullptr);
}

lxw_error WriteTable(lxw_workbook* book, const Workbook& workbook) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, kTableSheet);
    for (std::size_t row = 0; row < workbook.Rows.size(); ++row) {
        // An empty row writes nothing but keeps its row number, so it shows as a gap in the sheet.
        for (std::size_t column = 0; column < workbook.Rows[row].size(); ++column) {
            if (const lxw_error error = WriteCell(sheet, row, column, workbook.Rows[row][column])) {
                return error;
            }
        }
    }
    return LXW_NO_ERROR;
}

/// The block of rows from A1 down to the first empty one, as a formula.
QByteArray DataRegion(const Workbook& workbook) {
    // Rows of 2 and 3 cells before an empty one give rows = 2 and columns = 3, so
    // "=Sheet1!$A$1:$C$2". Without data the region is A1 alone: both counts are at least 1 before
    // 1 is subtracted, which would wrap around at 0.
    std::size_t rows = 0;
    std::size_t columns = 1;
    for (; rows < workbook.Rows.size() && !workbook.Rows[rows].empty(); ++rows) {
        columns = std::max(columns, workbook.Rows[rows].size());
    }
    char formula[LXW_MAX_FORMULA_RANGE_LENGTH];
    lxw_rowcol_to_formula_abs(formula, kTableSheet, 0, 0, std::max<std::size_t>(rows, 1) - 1,
                              columns - 1);
    return QByteArray("=") + formula;
}

/// The library would take a title that begins with "=" for a formula.
QByteArray TitleText(const QString& title) {
    // A leading blank keeps it a text: "=A1" becomes " =A1", and an empty title a single blank.
    return (title.isEmpty() || title.startsWith('=') ? ' ' + title : title).toUtf8();
}

lxw_error AddChart(lxw_workbook* book, const Workbook& workbook, const WorkbookChart& content) {
    if (const lxw_error error = workbook_define_name(book, "DataInp", DataRegion(workbook))) {
        return error;
    }
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    for (int column = 1; column <= content.SeriesCount; ++column) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_name_range(series, kTableSheet, 0, column);
        // The ranges don't depend on the table's length: X is A2:A1000 and the first series
        // B2:B1000. Points below row 1000 stay out of the chart.
        chart_series_set_categories(series, kTableSheet, 1, 0, kLastChartedRow, 0);
        chart_series_set_values(series, kTableSheet, 1, column, kLastChartedRow, column);
    }
    chart_title_set_name(chart, TitleText(content.Title));
    chart_axis_set_name(chart->x_axis, TitleText(content.XAxisTitle));
    chart_axis_set_name(chart->y_axis, TitleText(content.YAxisTitle));
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT);

    // Added after the table, this is the second tab; activating it makes it the one that is shown
    // on opening.
    lxw_chartsheet* sheet = workbook_add_chartsheet(book, "Chart1");
    chartsheet_activate(sheet);
    return chartsheet_set_chart(sheet, chart);
}

}  // namespace

void WriteXlsxFile(const QString& path, const Workbook& workbook) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path));
    if (!book) {
        throw Error("Can't make the workbook.", path);
    }
    lxw_error error = WriteTable(book, workbook);
    if (!error && workbook.Chart) {
        error = AddChart(book, workbook, *workbook.Chart);
    }
    // Closing is what writes the file and frees the workbook.
    const lxw_error closeError = workbook_close(book);
    // An error from filling the book is reported ahead of one from closing it.
    if (error || closeError) {
        throw Error(QString("Can't make the workbook: ") +
                    lxw_strerror(error ? error : closeError));
    }
}

}  // namespace lorven
