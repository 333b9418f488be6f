#pragma once

#include <QTextBrowser>

namespace lorven {

/// Shows one topic of a help file. The file is Markdown in UTF-8, and each of its topics begins
/// with a line "<!-- topic N -->". Sections with the same number are shown one after another.
class HelpWindow : public QTextBrowser {
public:
    explicit HelpWindow(QWidget* parent);

    /// Throws when the file or the topic is missing.
    void ShowTopic(const QString& helpFile, int context);
};

}  // namespace lorven
