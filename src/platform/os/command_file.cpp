#include "platform/os/command_file.h"

#include <algorithm>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven::command_file {
namespace {

std::optional<Command> Parse(const QString& line) {
    // Our names hold no double quotes, so every other piece of the line lies between two.
    const QStringList pieces = QString(line).replace("%%", "%").split('"');
    if (pieces.size() % 2 == 0) {
        return std::nullopt;
    }
    QStringList words;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        words << (i % 2 == 1 ? QStringList{pieces[i]} : pieces[i].split(' ', Qt::SkipEmptyParts));
    }

    const QString first = words.takeFirst();
    if (first == kPauseLine) {
        return Command{.Action = Command::Kind::Pause, .Line = line};
    }
    if (first != "cd" && first != "Del") {
        return Command{Command::Kind::Run, first, words, line};
    }
    if (words.size() != 1) {
        return std::nullopt;
    }
    const auto action = first == "cd" ? Command::Kind::ChangeFolder : Command::Kind::Delete;
    return Command{.Action = action, .Path = words.first(), .Line = line};
}

}  // namespace

QString Quoted(const QString& text) {
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c == '"' || c < ' '; })) {
        throw Error("A name with a double quote or a control character can't be run safely.", text);
    }
    // In a command file a single "%" starts a variable, even between quotes.
    return '"' + QString(text).replace('%', "%%") + '"';
}

QString QuotedIfNeeded(const QString& text) {
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringView(u"._-+~#@$:/\\").contains(c);
    });
    return plain ? text : Quoted(text);
}

QString ChangeFolderLine(const QString& folder) {
    return "cd " + Quoted(JoinPath(folder, {}));
}

QString RunLine(const QString& program, const QString& argument) {
    return Quoted(program) + ' ' + QuotedIfNeeded(argument);
}

QString DeleteLine(const QString& path) {
    return "Del " + QuotedIfNeeded(path);
}

QList<Command> Read(const QString& path) {
    QList<Command> commands;
    int lineNumber = 0;
    for (const QByteArray& bytes : ReadFile(path).split('\n')) {
        ++lineNumber;
        const QString line = DecodeLine(bytes.trimmed());
        if (line.isEmpty()) {
            continue;
        }
        const std::optional<Command> command = Parse(line);
        if (!command) {
            throw Error("The command can't be understood.", path, lineNumber);
        }
        commands << *command;
    }
    return commands;
}

}  // namespace lorven::command_file
