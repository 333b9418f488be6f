#pragma once

#include "platform/ui/console_window.h"

namespace lorven::test {

/// The consoles that are open, anywhere in the program.
QList<ConsoleWindow*> OpenConsoles();

/// What the console shows.
QString TextOf(const ConsoleWindow& console);

/// Waits until the console asks for a key, presses one, and returns what it showed. Without an
/// argument, exactly one console must be open.
QString FinishConsole(ConsoleWindow* console = nullptr);

}  // namespace lorven::test
