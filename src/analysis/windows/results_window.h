#pragma once

#include "engine/result_reader.h"
#include "workbench/windows/workbench.h"

namespace lorven {

/// The frame of the windows in which the result file of a sensitivity or an uncertainty batch is
/// analysed. Each keeps the results that it has read, and offers no chart or report without them.
class ResultsWindow : public ChildWindow {
public:
    /// Shows the window for that file. A file that can't be opened leaves the buttons disabled, and
    /// one that can't be analysed unloads the window; both throw.
    void Read(const QString& path);

protected:
    ResultsWindow(Workbench& bench, QSize size, const QString& fileLabelName);

    /// Takes the results from the file, or throws. Returns the warnings about them.
    virtual QStringList TakeResults(ResultReader& reader) = 0;

    Workbench& Bench() const { return bench_; }
    /// Of the file that the results were read from, as it was then. The charts and reports made
    /// from the results follow it too.
    const FileStamps& ResultsFile() const { return resultsFile_; }

    static QLabel* MakeTitle(const QString& text, const QString& name = {});
    /// A button that works only after a successful read.
    QPushButton* MakeResultsButton(const QString& name, const QString& caption,
                                   std::function<void()> handler);
    /// An option button for every output, in two columns.
    QLayout* MakeOutputOptions();
    /// The name of the file, and below it the button that changes it and Dismiss.
    QLayout* MakeFileRows(const QString& changeCaption, std::function<void()> change);

    static std::optional<int> Selected(const QList<QRadioButton*>& options);
    std::optional<int> SelectedOutput() const { return Selected(outputs_); }

private:
    void EnableResultsButtons(bool enabled);

    Workbench& bench_;
    FileStamps resultsFile_;
    QLabel* path_;
    QList<QRadioButton*> outputs_;
    QList<QPushButton*> resultsButtons_;
};

}  // namespace lorven
