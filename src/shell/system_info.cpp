/*
 * Finds the host's system information program through the registry and starts it. The lookup is
 * passed in, so a caller can supply its own in place of the real registry.
 */
#include "shell/system_info.h"

#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"

namespace lorven {
namespace {

constexpr const char* kUnavailable = "System Information Is Unavailable At This Time";

QString ToolPath(const RegistryLookup& lookUp) {
    constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;
    if (const auto path = lookUp(kRoot, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH")) {
        return *path;
    }
    // This value names only the folder, unlike the full path above, so the file name has to be
    // joined on.
    if (const auto folder =
            lookUp(kRoot, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO")) {
        return JoinPath(*folder, "MSINFO32.EXE");
    }
    throw Error(kUnavailable);
}

}  // namespace

void StartSysInfo(const RegistryLookup& lookUp) {
    FailWith(kUnavailable, [&] { StartProgram(ToolPath(lookUp)); });
}

}  // namespace lorven
