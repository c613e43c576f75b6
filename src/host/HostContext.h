#pragma once

#include "host/Home.h"
#include "host/Machine/Machine.h"
#include "host/StandIns/ThreadPool.h"
#include "platform/Clock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Orvex::Host {

inline constexpr std::string_view DEFAULT_PACKAGE_FAMILY_NAME = "OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha";

/// What the parts of the host share in one process. Each keeps a copy.
struct HostContext {
    Host::Home Home;
    std::filesystem::path InstallFolder;
    /// The identity that the module runs under.
    std::string PackageFamilyName;
    std::shared_ptr<Host::Machine> Machine;
    std::shared_ptr<ThreadPool> Workers;
    std::shared_ptr<Platform::IClock> Clock;

    /// The running package, and those that machine.json lists.
    bool IsInstalled(std::string_view packageFamilyName) const;
};

/// The install folder that the build lays out beside the running program's folder.
std::filesystem::path DefaultInstallFolder();

} // namespace Orvex::Host
