#pragma once

#include <vector>

#include "project/records.h"

// Tables as the editors show them: one row a line, its values separated by ", ".
namespace lorven::flxgrdFills {

struct TableRow {
    int Line = 0;  ///< Where the row stands in the text, counted from 1.
    std::vector<double> Values;
};

/// One row of a table text, with its line end.
QString RowText(std::initializer_list<double> values);

/// The rows of a table text; blank lines and values beyond `columns` are passed over. Throws,
/// naming the line, at a line that lacks a comma and at the first row beyond `capacity`.
std::vector<TableRow> ParseRows(const QString& text, int columns, int capacity);

QString SeriesText(const Series& points);
Series ParseSeriesText(const QString& text);

QString SegPropText(const std::vector<Segment>& segments);
std::vector<Segment> ParseSegPropText(const QString& text);

/// Gives a strip that has no file yet its segment table.
void SetDefaultSegments(OverlandFlowParams& flow);

}  // namespace lorven::flxgrdFills
