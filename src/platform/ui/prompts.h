#pragma once

#include <QStringList>
#include <optional>

#include "platform/os/own_files.h"

class QWidget;

namespace lorven {

inline constexpr const char* kApplicationTitle = "lorven-w";

enum class MessageIcon { None, Information, Warning };

struct FileRequest {
    QString Folder;
    QString FileName;  ///< Proposed to the user: a name in Folder, or a full path.
    QString Filter;    ///< Pairs of description and pattern: "(Project Files) *.prj | *.prj".
    QString Title;     ///< Empty for the host's own title.
};

/// Every message and every file dialog of the program, so that a test can stand in for the user.
/// A dialog gives nothing when it is cancelled; otherwise it gives full paths, and their folder
/// becomes the current folder.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// Shows plain text with an OK button.
    void Message(const QString& text, MessageIcon icon = MessageIcon::None,
                 const QString& title = kApplicationTitle);

    /// The name is empty when the dialog was confirmed without one.
    std::optional<QString> OpenFile(const FileRequest& request);
    std::optional<QString> SaveFile(const FileRequest& request);
    std::optional<QStringList> OpenFiles(const FileRequest& request);

    /// For callers that pass over a cancel, an empty name and a file above `maxBytes` alike.
    std::optional<QString> OpenFileUpTo(qint64 maxBytes, const FileRequest& request);

    /// Comes before every save whose name no dialog gave. A file that is in the way is replaced
    /// only if the user says Yes, unless it is one of the editor's own and still holds what the
    /// editor read or wrote.
    [[nodiscard]] bool MayReplace(const QString& path, const OwnFiles& own);
    /// Whether MayReplace would ask.
    static bool AsksToReplace(const QString& path, const OwnFiles& own);

protected:
    enum class FileDialog { Open, OpenSeveral, Save };
    enum class InTheWay {
        OtherFile,
        ChangedOwnFile,  ///< The editor's own file, which someone else has written since.
    };

    virtual bool AskToReplace(const QString& path, InTheWay file) = 0;
    virtual void ShowMessage(const QString& text, MessageIcon icon, const QString& title) = 0;
    virtual std::optional<QStringList> ShowFileDialog(FileDialog kind,
                                                      const FileRequest& request) = 0;

private:
    std::optional<QStringList> AskForFiles(FileDialog kind, const FileRequest& request);
    std::optional<QString> AskForFile(FileDialog kind, const FileRequest& request);
};

/// Prompts the user with Qt's message box and file dialog.
class DialogPrompts : public Prompts {
public:
    /// The window over which the dialogs appear.
    void SetOwner(QWidget* owner) { owner_ = owner; }

protected:
    bool AskToReplace(const QString& path, InTheWay file) override;
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override;
    std::optional<QStringList> ShowFileDialog(FileDialog kind, const FileRequest& request) override;

private:
    bool MayReplaceChosen(const QString& path);

    QWidget* owner_ = nullptr;
};

}  // namespace lorven
