#pragma once

#include "platform/os/spreadsheet_program.h"

namespace lorven {

/// What a design analysis wants charted in the spreadsheet program.
struct DesignGraphRequest {
    QString DesignCsvPath;  ///< The graph table, relative to the project directory.
    QString ExcelGraphTitle;
    QString ExcelXAxisTitle;
    QString ExcelYAxisTitle;
    int ExcelSeriesCount = 0;
};

namespace MdlGraphs {

struct GraphFileParts {
    QString GraphFileFolder;  ///< With its last separator.
    QString GraphFileName;    ///< Up to the first ".".
    QString GraphFileExt;     ///< From the first "." on.
};
GraphFileParts SplitGraphFilePath(const QString& path);

/// True for an existing file in an "output" folder. Throws when the file is too long.
bool BrowseGraphFile(const QString& path);

/// The cells of a .csv file. Throws when the file can't be read or isn't text.
Workbook ReadCsvTable(const QString& path);

/// The steps that turn a graph table into a charted workbook, in their order. Each throws when it
/// fails.
class ExcelGraph {
public:
    explicit ExcelGraph(SpreadsheetProgram program) : program_(std::move(program)) {}

    /// The table's path until it has been saved, then the workbook's.
    const QString& GraphFilePath() const { return path_; }

    void OpenCsvInExcel(const QString& path);
    void SaveCsvAsXls(const QString& xlsPath);
    void MakeExcelXYChart(int seriesCount);
    /// Saves the workbook with these titles, and shows it.
    void SetExcelChartTitles(const QString& xlsPath, const QString& title, const QString& xTitle,
                             const QString& yTitle);
    /// Closes the workbook's window, if it is open.
    void CloseExcel() { program_.Close(); }

    /// True when saving as `xlsPath` would replace anything but what we saved last.
    bool WouldReplaceOtherWork(const QString& xlsPath) const;

private:
    SpreadsheetProgram program_;
    Workbook workbook_;
    QString path_;
    QByteArray saved_;
};

}  // namespace MdlGraphs
}  // namespace lorven
