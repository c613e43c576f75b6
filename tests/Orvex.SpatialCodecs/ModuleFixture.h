#pragma once

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.SpatialCodecs/ActivationFactory.h"
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"
#include "base/Files.h"
#include "support/Activations.h"
#include "support/MachineFixture.h"

namespace Orvex::SpatialCodecs {

/// The whole module inside the test's process.
class ModuleFixture : public Testing::MachineFixture {
protected:
    /// Sets the container up. Whatever was registered before stays in the place of the module's own.
    static void RegisterDependencies() {
        BackgroundTasksDependencyRegister::TryRegisterDependencies({ProcessType::AppService, "OS"});
    }

    static std::shared_ptr<Interface> Activate(const std::string& className) {
        return GetActivationFactory().ActivateInstance("Orvex.SpatialCodecs." + className);
    }

    static Common::Storage::ILocalAppStorage& Settings() {
        return *DependencyManager::Resolve<Common::Storage::ILocalAppStorage>();
    }
};

} // namespace Orvex::SpatialCodecs
