#pragma once

#include <functional>

#include "platform/ui/prompts.h"

namespace lorven::test {

/// Answers in the user's place. A prompt that wasn't announced fails the test, and so does an
/// announced one that never comes.
class ScriptedPrompts : public Prompts {
public:
    ~ScriptedPrompts() override;

    /// The next message holds this text.
    void ExpectMessage(const QString& part) { messages_ << part; }
    /// The next file dialog is confirmed with this path, or these paths.
    void ChooseFile(const QString& path) { ChooseFiles({path}); }
    void ChooseFiles(const QStringList& paths) { answers_ << paths; }
    void CancelFile() { answers_ << std::nullopt; }
    /// While the next file dialog is open, before it is answered, `meanwhile` happens, as another
    /// program's write.
    void WhileFileDialogOpen(std::function<void()> meanwhile) { meanwhile_ = std::move(meanwhile); }

    /// The user is next asked whether to replace this file, and answers so.
    void ExpectQuestion(const QString& path, bool replace) { questions_.append({path, replace}); }

    /// What the last file dialog was set up with.
    const FileRequest& LastRequest() const { return lastRequest_; }

protected:
    bool AskToReplace(const QString& path, InTheWay file) override;
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override;
    std::optional<QStringList> ShowFileDialog(FileDialog kind, const FileRequest& request) override;

private:
    QStringList messages_;
    QList<std::optional<QStringList>> answers_;
    std::function<void()> meanwhile_;
    QList<std::pair<QString, bool>> questions_;
    FileRequest lastRequest_;
};

}  // namespace lorven::test
