#pragma once

#include <functional>

#include "platform/os/registry.h"

namespace lorven {

using RegistryLookup = std::function<decltype(GetKeyValue)>;

/// Starts the host's system information tool. Throws when the registry names none that starts.
void StartSysInfo(const RegistryLookup& lookUp = GetKeyValue);

}  // namespace lorven
