/*
 * Turns the measured series into rows and back, for its file and for the editor's text. Both
 * readers build rows through MakeRow and stop at one equal to kEndRow. The file reader drops that
 * row, while the text parser keeps it, so that WriteMeasuredFile can put an empty line in its
 * place. CheckMeasHydText is the stricter test, for text that is about to be saved.
 */
#include "calibration/measured_series.h"

#include <cmath>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "project/numbers.h"
#include "project/table_text.h"
#include "project/text_file.h"

namespace lorven {
namespace {

// Matches only when time, value and weight are all zero. A row of 5, 0, 0 doesn't end the reading.
constexpr MeasuredRow kEndRow{};

MeasuredRow MakeRow(double time, double value, double weight, const QString& path, int line) {
    const std::optional<int> wholeWeight = WholeNumber(weight);
    // Text from the editor comes with an empty path, so there the error has only the line to point
    // at.
    if (!std::isfinite(time) || !std::isfinite(value) || !wholeWeight) {
        throw Error("A number in the measured data is too large.", path, line);
    }
    return {time, value, *wholeWeight};
}

MeasuredRow ReadRow(TextFile& file) {
    LineFields fields(file);
    const auto next = [&] {
        return ScanFileNumber(CommaToDecimalPoint(fields.TryText().value_or(""))).Value;
    };
    // Each call takes the next field of the line, so the three calls must stay separate
    // statements: as arguments of MakeRow they could run in another order.
    const double time = next();
    const double value = next();
    const double weight = next();
    return MakeRow(time, value, weight, file.Path(), file.LineNumber());
}

bool HasMoreText(TextFile& file) {
    while (!file.AtEnd()) {
        if (!file.ReadTextLine().isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

MeasuredFile ReadMeasuredFile(const QString& path) {
    TextFile file(path);
    MeasuredFile read;
    for (MeasuredRow row = ReadRow(file); row != kEndRow; row = ReadRow(file)) {
        read.Rows.push_back(row);
    }
    // The rows are cut only after all have been read, so that the warning can give the full count,
    // such as 620 rows of which 500 are kept.
    if (std::ssize(read.Rows) > kMaxMeasuredRows) {
        read.Warning =
            QString(
                "The file %1 holds %2 rows, and all after the first %3 were left "
                "out. Saving here would remove them from the file.")
                .arg(path, QString::number(read.Rows.size()), QString::number(kMaxMeasuredRows));
        read.Rows.resize(kMaxMeasuredRows);
    } else if (const int lastLine = file.LineNumber(); HasMoreText(file)) {
        // The line number was taken before HasMoreText, which reads on and would move it past the
        // line that ended the series.
        read.Warning = QString(
                           "Line %1 of the file %2 is empty, is a heading or holds only zeros, "
                           "which ends the series. The lines after it were left out. Saving here "
                           "would remove them from the file.")
                           .arg(QString::number(lastLine), path);
    }
    return read;
}

void WriteMeasuredFile(const QString& path, const MeasuredSeries& series) {
    QStringList lines;
    for (const MeasuredRow& row : series) {
        // Weight alone decides here. Rows with the weights 1, 0, 1 give one line of numbers and an
        // empty one, whatever the second row's time and value are.
        if (row.Weight == 0) {
            lines << "";
            break;
        }
        lines << "  " + JoinNumbers({row.Time, row.Value, static_cast<double>(row.Weight)}, " ");
    }
    WriteLines(path, lines);
}

namespace flxgrdFills {

QString MeasHydText(const MeasuredSeries& series) {
    QString text;
    for (const MeasuredRow& row : series) {
        text += RowText({row.Time, row.Value, static_cast<double>(row.Weight)});
    }
    return text;
}

MeasuredSeries ParseMeasHydText(const QString& text) {
    MeasuredSeries series;
    for (const TableRow& row : ParseRows(text, 3, kMaxMeasuredRows)) {
        series.push_back(MakeRow(row.Values[0], row.Values[1], row.Values[2], {}, row.Line));
        if (series.back() == kEndRow) {
            break;
        }
    }
    return series;
}

void CheckMeasHydText(const QString& text) {
    const std::vector<TableRow> rows = ParseRows(text, 3, kMaxMeasuredRows);
    if (rows.empty()) {
        throw Error("Nothing was saved: the table needs a row of time, value and weight.", {}, 1);
    }
    for (const TableRow& row : rows) {
        // The last row may have weight 0 as the end mark, but only after another row. A lone row
        // of weight 0 would leave the file without data.
        const bool mayEnd = &row == &rows.back() && rows.size() > 1;
        if (WholeNumber(row.Values[2]) == 0 && !mayEnd) {
            throw Error(
                "Nothing was saved: a weight that is 0, or rounds to 0, ends the series, so this "
                "row and all after it would be lost. Give each row a whole-number weight, usually "
                "1, or delete it.",
                {}, row.Line);
        }
    }
}

}  // namespace flxgrdFills
}  // namespace lorven
