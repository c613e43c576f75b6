#pragma once

#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Storage/LocalFileStorage.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "support/MachineFixture.h"

namespace Orvex::Testing {

/// A machine whose container holds the system information and the settings store. Each is built when it is first used.
class SystemInfoFixture : public MachineFixture {
protected:
    void Start(std::string_view machineJson = "{}",
               std::string_view packageFamilyName = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        Boot(machineJson, packageFamilyName);
        DependencyManager::Register<Common::IBasicSystemInfoAggregator, Common::BasicSystemInfoAggregator>();
        DependencyManager::Register<Common::ISystemInfoHelper, Common::SystemInfoHelper>();
        DependencyManager::Register<Common::Storage::ILocalAppStorage, Common::Storage::LocalFileStorage>();
    }

    static Common::ISystemInfoHelper& Info() { return *DependencyManager::Resolve<Common::ISystemInfoHelper>(); }

    static Common::Storage::ILocalAppStorage& Settings() {
        return *DependencyManager::Resolve<Common::Storage::ILocalAppStorage>();
    }

    /// Gives the package an install folder that the test may change, at first a copy of the real one.
    std::filesystem::path UseOwnInstallFolder();
};

} // namespace Orvex::Testing
