#pragma once

class QMenuBar;

namespace lorven {

/// Gives the bar all menus of the program, in their starting states and without handlers.
void BuildMenuTree(QMenuBar& bar);

}  // namespace lorven
