#include "platform/os/error.h"

namespace lorven {
namespace {

QString Describe(const QString& reason, const QString& file, int line) {
    QString text = reason;
    if (!file.isEmpty()) {
        text += "\nFile: " + file.trimmed();
    }
    if (line > 0) {
        text += "\nLine: " + QString::number(line);
    }
    return text;
}

}  // namespace

Error::Error(const QString& reason, const QString& file, int line)
    : std::runtime_error(Describe(reason, file, line).toStdString()), line_(line) {}

}  // namespace lorven
