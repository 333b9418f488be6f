/*
 * Checks the two typed calibrator settings, and throws an error that quotes the text when one
 * can't be used.
 */
#include "calibration/inverse_settings.h"

#include <algorithm>

#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven {

int ParseIterations(const QString& text) {
    const std::optional<double> number = StrictNumber(text);
    // Text that isn't a number leaves both optionals empty, so it meets the same error as a
    // negative count.
    const std::optional<int> count = number ? WholeNumber(*number) : std::nullopt;
    if (!count || *count < 0) {
        throw Error("\"Number of iterations\" needs a whole number from 0 to 32767, but holds \"" +
                    text + "\".");
    }
    return *count;
}

QString FittedParamFileName(const QString& baseName) {
    // Refusing both slashes and the colon keeps a name such as "..\x" from leading to another
    // folder.
    if (std::ranges::any_of(baseName, [](QChar character) {
            return character < ' ' || QStringView(u"\\/:*?<>|\"").contains(character);
        })) {
        throw Error(
            "\"Exit file name\" needs a name without a folder and without any of "
            "\\ / : * ? < > | \", but holds \"" +
            baseName + "\".");
    }
    return baseName + ".out";
}

}  // namespace lorven
