/*
 * Puts the program's questions to the user and turns the answers into paths. The public methods of
 * Prompts hold the rules, such as when to ask before replacing a file, and pass the showing to
 * three virtual methods, which DialogPrompts implements with Qt's dialogs. Every file request runs
 * through AskForFiles, which also moves the current folder. A save dialog settles the question of
 * replacing before it returns, so its callers needn't call MayReplace.
 */
#include "platform/ui/prompts.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

void SetFilter(QFileDialog& dialog, const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1].trimmed().replace(';', ' ');
        nameFilters << QString("%1 (%2)").arg(parts[i].trimmed(), pattern);
    }
    // The descriptions name their patterns already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);

    // A name typed without an extension would be hidden by the same filter afterwards.
    const QString extension = parts.value(1).trimmed().section('.', -1);
    if (dialog.acceptMode() == QFileDialog::AcceptSave && !extension.contains('*')) {
        dialog.setDefaultSuffix(extension);
    }
}

/// Qt's own dialog opens with columns too narrow for a size, a type or a date, and cuts them short.
void FitColumnsToTheirText(QFileDialog& dialog) {
    constexpr int kNameCharacters = 36;
    constexpr int kDetailCharacters = 56;
    auto* files = dialog.findChild<QTreeView*>();
    // Without a list view among the dialog's children there are no columns to fit.
    if (!files) {
        return;
    }
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    // The name takes whatever width the other columns leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    const int characterWidth = dialog.fontMetrics().averageCharWidth();
    // The width around the list, plus 92 average characters. With a dialog of 700, a list of 300
    // and characters of 7 pixels, this is 400 + 644 = 1044. The dialog is never made narrower than
    // its own hint.
    const int wanted = dialog.sizeHint().width() - files->sizeHint().width() +
                       (kNameCharacters + kDetailCharacters) * characterWidth;
    dialog.resize(std::max(dialog.sizeHint().width(), wanted), dialog.sizeHint().height());
}

}  // namespace

void Prompts::Message(const QString& text, MessageIcon icon, const QString& title) {
    ShowMessage(text, icon, title);
}

std::optional<QString> Prompts::OpenFile(const FileRequest& request) {
    return AskForFile(FileDialog::Open, request);
}

std::optional<QString> Prompts::SaveFile(const FileRequest& request) {
    return AskForFile(FileDialog::Save, request);
}

std::optional<QStringList> Prompts::OpenFiles(const FileRequest& request) {
    return AskForFiles(FileDialog::OpenSeveral, request);
}

// A file whose size can't be found counts as 0 bytes and is returned, leaving it to the caller to
// meet the error on reading. The current folder has moved even when the file is too large.
std::optional<QString> Prompts::OpenFileUpTo(qint64 maxBytes, const FileRequest& request) {
    const QString path = OpenFile(request).value_or(QString());
    if (path.isEmpty() || FileSize(path).value_or(0) > maxBytes) {
        return std::nullopt;
    }
    return path;
}

bool Prompts::AsksToReplace(const QString& path, const OwnFiles& own) {
    return FileExists(path) && !own.HoldsOwnValues(path);
}

bool Prompts::MayReplace(const QString& path, const OwnFiles& own) {
    if (!AsksToReplace(path, own)) {
        return true;
    }
    // The question shows the absolute path, as a relative one wouldn't tell the user which folder
    // is meant.
    return AskToReplace(WithHostSeparators(AbsoluteHostPath(path)),
                        own.Include(path) ? InTheWay::ChangedOwnFile : InTheWay::OtherFile);
}

std::optional<QStringList> Prompts::AskForFiles(FileDialog kind, const FileRequest& request) {
    std::optional<QStringList> paths = ShowFileDialog(kind, request);
    // A dialog confirmed without a name leaves the current folder alone.
    if (paths && !paths->isEmpty()) {
        SetCurrentFolder(SplitPath(paths->first()).Directory);
    }
    return paths;
}

std::optional<QString> Prompts::AskForFile(FileDialog kind, const FileRequest& request) {
    const std::optional<QStringList> paths = AskForFiles(kind, request);
    // value(0) gives an empty name for an empty list, which keeps that case apart from a cancel.
    return paths ? std::optional(paths->value(0)) : std::nullopt;
}

bool DialogPrompts::AskToReplace(const QString& path, InTheWay file) {
    const QString text = file == InTheWay::ChangedOwnFile
                             ? path +
                                   " has changed since this window read or saved it."
                                   "\nDo you want to replace it with what the window shows?"
                             : path + " already exists.\nDo you want to replace it?";
    QMessageBox box(QMessageBox::Warning, kApplicationTitle, text,
                    QMessageBox::Yes | QMessageBox::No, owner_);
    // Otherwise Qt could take characters in a file name for markup.
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter without reading keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::MayReplaceChosen(const QString& path) {
    // Qt has asked about a file of the very same name, but not about one in another letter case,
    // which to us is the same file.
    return QFileInfo::exists(path) || MayReplace(path, {});
}

void DialogPrompts::ShowMessage(const QString& text, MessageIcon icon, const QString& title) {
    QMessageBox box(QtIcon(icon), title, text, QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QStringList> DialogPrompts::ShowFileDialog(FileDialog kind,
                                                         const FileRequest& request) {
    QFileDialog dialog(owner_, request.Title, HostPath(request.Folder));
    dialog.setObjectName("dlg");
    // This precedes SetFilter, which reads the accept mode.
    if (kind == FileDialog::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setFileMode(kind == FileDialog::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::ExistingFiles);
    }
    SetFilter(dialog, request.Filter);
    FitColumnsToTheirText(dialog);
    if (!request.FileName.isEmpty()) {
        dialog.selectFile(WithHostSeparators(TrimRight(request.FileName)));
    }
    // A No to replacing brings the same dialog back for another name; only a cancel there ends the
    // request without a path.
    do {
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
    } while (kind == FileDialog::Save && !MayReplaceChosen(dialog.selectedFiles().value(0)));
    QStringList paths = dialog.selectedFiles();
    // Qt returns paths with forward slashes on every platform.
    for (QString& path : paths) {
        path = QDir::toNativeSeparators(path);
    }
    return paths;
}

}  // namespace lorven
