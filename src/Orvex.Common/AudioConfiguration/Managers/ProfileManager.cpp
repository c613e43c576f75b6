#include "Orvex.Common/AudioConfiguration/Managers/ProfileManager.h"

#include "Orvex.Common/AudioConfiguration/IProfileParametersFactory.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {

std::vector<ProfileType> ProfileManager::GetAvailableProfiles() {
    using enum ProfileType;
    return {Game, Movie, Music, Voice, Custom1, Custom2, Custom3};
}

std::optional<ProfileParameters> ProfileManager::GetProfile(bool canReturnMonitorTuning) {
    _syncOnFirstLaunch();

    const auto lock = _lockProfile();
    auto profile = _services.Storage->GetProfileParameters();
    if (!profile && !canReturnMonitorTuning) {
        profile = _services.ParametersFactory->DefaultProfileParams();
        if (_mayStoreDefaultProfile()) {
            // Should this fail, the next read comes to the same profile.
            _services.Storage->StoreProfileParameters(profile);
        }
    }
    return profile;
}

void ProfileManager::SetProfile(const std::optional<ProfileParameters>& parameters) {
    StoreTestModeFlag(false);
    if (!parameters) {
        throw Exception("Tried to set null as profile parameters");
    }
    UpdateProfile(*parameters);

    Platform::Current().ThreadPool->Run(
        [self = shared_from_this(), profile = *parameters] { self->CallAppServiceSyncProfile(profile); });

    if (_publishProfile()) {
        Log::Debug("New parameters were written to PropertyStore");
    }
}

} // namespace Orvex::Common::AudioConfiguration
