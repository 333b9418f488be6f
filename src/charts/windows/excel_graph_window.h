#pragma once

#include "charts/excel_graph.h"
#include "platform/ui/child_window.h"

namespace lorven {

/// Charts a design graph table in the spreadsheet program: it opens the table, saves it as .xls,
/// makes the chart and sets its titles, and reports each step. No menu leads here.
class ExcelGraphWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmGraphs";

    /// Loads the window and runs the steps. Does nothing while the window is loaded.
    static void Open(Desktop& desktop, const QString& projectDir, const DesignGraphRequest& request,
                     const SpreadsheetProgram& program = {});

    ExcelGraphWindow(Desktop& desktop, const QString& projectDir, const DesignGraphRequest& request,
                     const SpreadsheetProgram& program);

protected:
    void OnUnload() override;

private:
    QLayout* MakeCommands();
    void IniLoad();

    // Each step ends by starting the next one.
    void OpenTable();
    void SaveWorkbook();
    void MakeGraph();
    void SetTitles();
    void CloseFiles();

    /// `path`, unless a file there holds the user's work: then the user names the file to write.
    std::optional<QString> ConfirmedTarget(const QString& path);
    void Report(const QString& status);

    QString tablePath_;
    DesignGraphRequest request_;
    MdlGraphs::ExcelGraph graph_;

    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* makeGraph_ = nullptr;
    QPushButton* setTitles_ = nullptr;
    QPushButton* closeFiles_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLineEdit* title_ = MakeTextBox("txtTitleGra", "Write here your graph title");
    QLineEdit* yTitle_ = MakeTextBox("txtYAxis", "Write here your graph Y axis");
    QLineEdit* xTitle_ = MakeTextBox("txtXAxis", "Write here your graph X axis");
    QLabel* status_ = MakeWrappedLabel("Your file: No open file", "LblFileOpen");
};

}  // namespace lorven
