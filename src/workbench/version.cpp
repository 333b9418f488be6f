/*
 * Builds the two texts that carry the program's version, both from the same three numbers, so they
 * can't disagree.
 */
#include "workbench/version.h"

#include "project/numbers.h"

namespace lorven {

QString VersionText() {
    return QString("Version %1.%2.%3").arg(LORVEN_MAJOR).arg(LORVEN_MINOR).arg(LORVEN_REVISION);
}

QString MainWindowCaption() {
    return QString("%1 (v%2)")
        .arg(kMainWindowName, JoinNumbers({LORVEN_MAJOR, LORVEN_MINOR, LORVEN_REVISION}, "."));
}

}  // namespace lorven
