#include "support/scripted_prompts.h"

#include "support/test_folder.h"

namespace lorven::test {

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "These messages never came.";
    EXPECT_EQ(answers_.size(), 0) << "So many file dialogs never came.";
}

void ScriptedPrompts::ShowMessage(const QString& text, MessageIcon /*icon*/,
                                  const QString& /*title*/) {
    ASSERT_FALSE(messages_.isEmpty()) << "Unexpected message: " << text.toStdString();
    const QString expected = messages_.takeFirst();
    EXPECT_THAT(text, HasText(expected));
}

std::optional<QStringList> ScriptedPrompts::ShowFileDialog(FileDialog /*kind*/,
                                                           const FileRequest& request) {
    lastRequest_ = request;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.Filter.toStdString();
        return std::nullopt;
    }
    return answers_.takeFirst();
}

}  // namespace lorven::test
