#pragma once

#include <QString>
#include <stdexcept>

namespace lorven {

/// The one failure type of the program. Lower floors throw it; the handler that the user
/// triggered shows its Message().
class Error : public std::runtime_error {
public:
    /// `line` counts from 1; 0 means that no line is known.
    explicit Error(const QString& reason, const QString& file = {}, int line = 0);

    /// The reason, followed by the file and the line as far as they are known.
    QString Message() const { return QString::fromUtf8(what()); }
    int Line() const { return line_; }

private:
    int line_;
};

/// Runs the action, and replaces the Error that it throws by one with a fixed message.
template <class Action>
auto FailWith(const QString& message, const Action& action) {
    try {
        return action();
    } catch (const Error&) {
        throw Error(message);
    }
}

}  // namespace lorven
