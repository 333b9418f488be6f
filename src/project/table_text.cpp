/*
 * Turns series and segments into the text of a table and back. ParseRows splits and checks the
 * text, and the two parsers built on it merely assign columns, relying on each row to hold exactly
 * the number of finite values they asked for.
 */
#include "project/table_text.h"

#include <cmath>

#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven::flxgrdFills {
namespace {

constexpr int kDefaultSegmentCount = 14;
constexpr Segment kFirstDefaultSegment{.Distance = 0.6182, .Roughness = 0.4, .Slope = 0.03};

TableRow ParseRow(const QString& line, int lineNumber, int columns) {
    const QStringList cells = line.split(',');
    // Only too few cells are an error. With 3 columns, "1, 2" throws, while "1, 2, 3, 4" gives the
    // first three.
    if (cells.size() < columns) {
        throw Error(QString("Each line of the table needs %1 values separated by commas, but one "
                            "reads \"%2\".")
                        .arg(columns)
                        .arg(line.trimmed()),
                    {}, lineNumber);
    }
    TableRow row{.Line = lineNumber};
    for (const QString& cell : cells.first(columns)) {
        row.Values.push_back(BoxNumber(cell));
        // Stops an infinite value here, where the line number is still at hand.
        if (!std::isfinite(row.Values.back())) {
            throw Error("A number in the table is too large.", {}, lineNumber);
        }
    }
    return row;
}

}  // namespace

QString RowText(std::initializer_list<double> values) {
    return JoinNumbers(values, ", ") + "\r\n";
}

std::vector<TableRow> ParseRows(const QString& text, int columns, int capacity) {
    std::vector<TableRow> rows;
    int lineNumber = 0;
    for (const QString& line : text.split('\n')) {
        // Blank lines count too, so an error names the line as the user sees it.
        ++lineNumber;
        // Also drops the empty piece that split leaves after the last line end, and a line holding
        // just the CR of a CR LF.
        if (line.trimmed().isEmpty()) {
            continue;
        }
        // Tested after the blank lines are dropped and before the row is added, so a full table
        // may still end in blank lines.
        if (std::ssize(rows) == capacity) {
            throw Error(QString("The table can't hold more than %1 rows.").arg(capacity), {},
                        lineNumber);
        }
        rows.push_back(ParseRow(line, lineNumber, columns));
    }
    return rows;
}

QString SeriesText(const Series& points) {
    QString text;
    for (const SeriesPoint& point : points) {
        text += RowText({point.Time, point.Rate});
    }
    return text;
}

Series ParseSeriesText(const QString& text) {
    Series points;
    for (const TableRow& row : ParseRows(text, 2, kMaxSeriesPoints)) {
        points.push_back({row.Values[0], row.Values[1]});
    }
    return points;
}

QString SegPropText(const std::vector<Segment>& segments) {
    QString text;
    for (const Segment& segment : segments) {
        text += RowText({segment.Distance, segment.Roughness, segment.Slope});
    }
    return text;
}

std::vector<Segment> ParseSegPropText(const QString& text) {
    std::vector<Segment> segments;
    for (const TableRow& row : ParseRows(text, 3, kMaxSegments)) {
        segments.push_back({row.Values[0], row.Values[1], row.Values[2]});
    }
    return segments;
}

void SetDefaultSegments(OverlandFlowParams& flow) {
    // Replaces whatever segments were there. The loop then spaces the distances evenly: 0.6182,
    // 1.2364 and so on to 8.6548 in row 14.
    flow.Segments.assign(kDefaultSegmentCount, kFirstDefaultSegment);
    for (int row = 0; row < kDefaultSegmentCount; ++row) {
        flow.Segments[row].Distance *= row + 1;
    }
}

}  // namespace lorven::flxgrdFills
