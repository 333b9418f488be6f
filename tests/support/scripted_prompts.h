#pragma once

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

    /// What the last file dialog was set up with.
    const FileRequest& LastRequest() const { return lastRequest_; }

protected:
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override;
    std::optional<QStringList> ShowFileDialog(FileDialog kind, const FileRequest& request) override;

private:
    QStringList messages_;
    QList<std::optional<QStringList>> answers_;
    FileRequest lastRequest_;
};

}  // namespace lorven::test
