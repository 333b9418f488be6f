#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace lorven {

/// An XY chart of a table: column 1 holds X, each further column a series named by its first row.
struct WorkbookChart {
    int SeriesCount = 0;
    QString Title;
    QString XAxisTitle;
    QString YAxisTitle;
};

/// A table on the sheet "Sheet1" and, if there is one, its chart on the sheet "Chart1".
struct Workbook {
    /// A text stays a text, even if it looks like a formula.
    using Cell = std::variant<QString, double>;

    std::vector<std::vector<Cell>> Rows;
    std::optional<WorkbookChart> Chart;
};

/// Writes the workbook in the .xlsx format. Throws when that fails.
void WriteXlsxFile(const QString& path, const Workbook& workbook);

}  // namespace lorven
