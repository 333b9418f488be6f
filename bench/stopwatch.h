#pragma once

#include <QElapsedTimer>
#include <functional>

namespace lorven::test {

/// How long the action takes.
inline double Milliseconds(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace lorven::test
