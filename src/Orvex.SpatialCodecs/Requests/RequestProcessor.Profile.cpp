/*
 * Answers the commands that read, set and sync the profile, all through the shared profile
 * manager. Setting has two paths: the Test type only switches test mode on, and everything else is
 * stored as the new profile. SoundControl calls the getter and the setter too, with its own
 * request, so they must keep working on that message as well.
 */
#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/AudioConfiguration/RequirePreset.h"
#include "Orvex.Common/Contract/ProfileMessages.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"

namespace Orvex::SpatialCodecs {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;

RequestProcessor::Response RequestProcessor::_getProfile(const Request& /*unused*/) const {
    return std::make_unique<GetProfileResponse>(_profileManager->GetProfile(), _profileManager);
}

RequestProcessor::Response RequestProcessor::_setProfile(const Request& request) const {
    const auto command = SetProfileCommand::FromPropertySet(request.Message);
    const auto& profile = command.Parameters();
    if (profile && profile->Type == ProfileType::Test) {
        // Test mode lays the stored test records over the current profile, which stays as it is.
        _profileManager->StoreTestModeFlag(true);
        // The flag is stored first, so this write already happens in test mode.
        if (_systemInfoHelper->IsZorpSupported()) {
            DependencyManager::Resolve<IPropertyStoreManager>()->WriteAllOmbraParametersForAllEndpoints();
        }
    } else {
        // An absent profile also takes this branch and is left to RequirePreset.
        _profileManager->SetProfile(RequirePreset(profile));
    }
    return std::make_unique<SetProfileResponse>();
}

RequestProcessor::Response RequestProcessor::_syncProfile(const Request& request) const {
    // Goes through UpdateProfile, not SetProfile, and has no branch for the Test type.
    _profileManager->UpdateProfile(RequirePreset(SyncProfileCommand::FromPropertySet(request.Message).Parameters()));
    return std::make_unique<SyncProfileResponse>();
}

} // namespace Orvex::SpatialCodecs
