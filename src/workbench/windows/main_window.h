#pragma once

#include <QAction>
#include <QMainWindow>

#include "platform/ui/desktop.h"

namespace lorven {

/// The frame around all other windows. It owns the menu items and knows nothing of the features,
/// which connect to them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(Prompts& prompts, const QString& helpFile);
    ~MainWindow() override;

    Desktop& Desk() const { return *desktop_; }
    /// The menu item of that name; asking for one that doesn't exist is a programming error.
    QAction& Action(const QString& name) const;

signals:
    /// "View Graphical Results" was pressed in the general viewer.
    void GraphicalResultsRequested();
    /// Every child window is unloaded, and the program is to end.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The caption names the open project, which only the Workbench knows.
    friend class Workbench;
    using QMainWindow::setWindowTitle;

    void ListWindows(QMenu& menu) const;

    Desktop* desktop_;
};

}  // namespace lorven
