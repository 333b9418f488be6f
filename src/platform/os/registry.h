#pragma once

#include <QString>
#include <optional>

namespace lorven {

enum class RegistryRoot { LocalMachine };

/// A text value of the host's registry. On a host without one, every key is absent.
std::optional<QString> GetKeyValue(RegistryRoot keyRoot, const QString& keyName,
                                   const QString& valueName);

}  // namespace lorven
