/*
 * Shows the host's folders as a tree and hands the chosen one to a callback. The tree's current
 * index is the single source of the choice: a click or a drive moves it, the text box follows it,
 * and OK reads the folder from it.
 */
#include "shell/windows/directory_picker.h"

#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven {

DirectoryPicker::DirectoryPicker(Workbench& bench, const QString& folder,
                                 const std::function<void(const QString&)>& take)
    : ChildWindow(bench.Desk(), "Select Working Directory", TwipsSize(5600, 3600)) {
    folders_->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders_->setRootPath({});
    list_->setModel(folders_);
    list_->setHeaderHidden(true);
    // Column 0 holds the folder's name. The model's other columns, such as size and date, are
    // hidden.
    for (int column = 1; column < folders_->columnCount(); ++column) {
        list_->hideColumn(column);
    }
    // Folders are listed in the background, which pushes the chosen one out of view.
    connect(
        folders_, &QFileSystemModel::layoutChanged, list_,
        [this] { list_->scrollTo(list_->currentIndex()); }, Qt::QueuedConnection);

    QLineEdit* choice = MakeTextBox("txtCurDir");
    // Connected after setModel, which gives the view a new selection model, and before the start
    // folder is set below, so that the box shows that folder too.
    On(list_->selectionModel(), &QItemSelectionModel::currentChanged,
       [this, choice] { choice->setText(ChosenFolder()); });

    auto* drives = Named("drvCurDrive", new QComboBox);
    for (const QFileInfo& drive : QDir::drives()) {
        drives->addItem(QDir::toNativeSeparators(drive.path()));
    }
    // The signal comes only from the user's choice, so filling the list moves nothing.
    On(drives, &QComboBox::activated, [this, drives] { MoveTo(drives->currentText()); });

    // `take` is copied, as the parameter is gone by the time of the click. The folder is handed
    // over before the window unloads because it is read from the tree.
    const auto accept = [this, take] {
        take(ChosenFolder());
        Unload();
    };
    SetContents(Column({
        choice,
        Row({list_, Column({drives, Stretch{}, MakeButton("cmdOK", "OK", accept),
                            MakeCloseButton("cmdCancel", "Cancel")})}),
    }));
    // The configured folder may be spelled in another letter case than the host knows it by.
    const QString start = AbsoluteHostPath(folder);
    list_->setCurrentIndex(folders_->index(QDir(start).exists() ? start : bench.ProgramFolder()));
}

QString DirectoryPicker::ChosenFolder() const {
    return QDir::toNativeSeparators(folders_->filePath(list_->currentIndex()));
}

void DirectoryPicker::MoveTo(const QString& folder) {
    // Tested before the tree moves, so an unreadable drive leaves the current choice as it was.
    if (!QDir(folder).isReadable()) {
        throw Error("Can't read the drive " + folder);
    }
    list_->setCurrentIndex(folders_->index(folder));
}

}  // namespace lorven
