#include "workbench/windows/main_window.h"

#include <QMenuBar>

#include "platform/ui/child_window.h"
#include "platform/ui/picture.h"
#include "workbench/version.h"
#include "workbench/windows/menu_tree.h"

// The linker would drop the pictures from a static library in which nothing refers to them.
static void LinkPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace lorven {

MainWindow::MainWindow(Prompts& prompts, const QString& helpFile)
    : desktop_(new Desktop(prompts, helpFile)) {
    LinkPictures();
    setObjectName("MDIvfs");
    setWindowTitle(MainWindowCaption());
    setWindowIcon(RenderPicture(":/pictures/icon.svg"));
    resize(TwipsSize(12000, 9000));
    move(TwipsPoint(105, 105));

    desktop_->setBackground(QColor(0, 128, 128));
    setCentralWidget(desktop_);

    BuildMenuTree(*menuBar());
    QMenu* windows = QMenu::menuInAction(&Action("mnuWindow"));
    connect(windows, &QMenu::aboutToShow, this, [this, windows] { ListWindows(*windows); });
}

MainWindow::~MainWindow() {
    // A maximized child hands its corner of the menu bar on as it goes, which crashes once
    // QWidget's destructor has begun to take this window apart.
    delete desktop_;
}

QAction& MainWindow::Action(const QString& name) const {
    auto* action = menuBar()->findChild<QAction*>(name);
    if (!action) {
        qFatal("There is no menu item %s.", qPrintable(name));
    }
    return *action;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    desktop_->UnloadAll();
    QMainWindow::closeEvent(event);
    emit Closed();
}

void MainWindow::ListWindows(QMenu& menu) const {
    menu.clear();
    for (ChildWindow* window : desktop_->VisibleWindows()) {
        QAction* item = menu.addAction(window->windowTitle().replace('&', "&&"));
        item->setCheckable(true);
        item->setChecked(window == desktop_->currentSubWindow());
        // A handler like any other: a window whose file has changed since it was listed is drawn
        // anew or put away first, and then not brought to the front with what the file showed.
        connect(item, &QAction::triggered, window,
                [this, window] { desktop_->RunHandler([window] { window->Show(); }, window); });
    }
}

}  // namespace lorven
