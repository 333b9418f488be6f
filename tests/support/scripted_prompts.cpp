/*
 * Answers the program's prompts from queues that a test fills beforehand. Messages, file dialogs
 * and questions have a queue each, so order is checked within a kind but not between kinds. A
 * prompt takes the head of its queue, and the destructor reports what is left.
 */
#include "support/scripted_prompts.h"

#include "support/test_folder.h"

namespace lorven::test {

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "These messages never came.";
    EXPECT_EQ(answers_.size(), 0) << "So many file dialogs never came.";
    EXPECT_THAT(questions_, testing::IsEmpty()) << "These questions never came.";
}

bool ScriptedPrompts::AskToReplace(const QString& path, InTheWay /*file*/) {
    if (questions_.isEmpty()) {
        ADD_FAILURE() << "Unexpected question about " << path.toStdString();
        return false;
    }
    const auto [expected, replace] = questions_.takeFirst();
    EXPECT_EQ(path, expected);
    return replace;
}

void ScriptedPrompts::ShowMessage(const QString& text, MessageIcon /*icon*/,
                                  const QString& /*title*/) {
    // The assertion leaves the function on failure, so takeFirst isn't reached with an empty list.
    ASSERT_FALSE(messages_.isEmpty()) << "Unexpected message: " << text.toStdString();
    const QString expected = messages_.takeFirst();
    EXPECT_THAT(text, HasText(expected));
}

std::optional<QStringList> ScriptedPrompts::ShowFileDialog(FileDialog /*kind*/,
                                                           const FileRequest& request) {
    lastRequest_ = request;
    // The action is taken out before it runs, so it happens once, even if it opens another file
    // dialog itself.
    if (const std::function<void()> meanwhile = std::exchange(meanwhile_, {})) {
        meanwhile();
    }
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.Filter.toStdString();
        return std::nullopt;
    }
    return answers_.takeFirst();
}

}  // namespace lorven::test
