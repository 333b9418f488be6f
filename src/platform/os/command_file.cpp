#include "platform/os/command_file.h"

#include <algorithm>

#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace lorven::command_file {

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

}  // namespace lorven::command_file
