/*
 * Reads a text value below HKEY_LOCAL_MACHINE through QSettings on Windows, and finds nothing on
 * other hosts.
 */
#include "platform/os/registry.h"

#include <QSettings>

namespace lorven {

std::optional<QString> GetKeyValue(RegistryRoot /*keyRoot*/,
                                   [[maybe_unused]] const QString& keyName,
                                   [[maybe_unused]] const QString& valueName) {
#ifdef Q_OS_WIN
    const QSettings key("HKEY_LOCAL_MACHINE\\" + keyName, QSettings::NativeFormat);
    // An absent value gives an invalid QVariant and a number another type, so both end as nullopt.
    if (const QVariant value = key.value(valueName); value.typeId() == QMetaType::QString) {
        return value.toString();
    }
#endif
    return std::nullopt;
}

}  // namespace lorven
