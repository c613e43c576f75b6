#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/Contract/ProfileMessages.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "base/Format.h"

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;

/// No record can be built from a profile without a preset, so such a profile must never reach the store.
const ProfileParameters& RequirePreset(const OptionalProfile& profile) {
    if (!profile) {
        throw ArgumentException("Tried to set null as profile parameters");
    }
    if (!ProfileTypeHelper::MappedProfileTypeToVolaroProfile(profile->Type)) {
        throw ArgumentException(Format("Profile type {} has no preset", profile->Type));
    }
    if (const auto curve = profile->IntelligentEqualizerType; curve && !IsEnumMember(*curve)) {
        throw ArgumentException(Format("Intelligent equalizer type {} has no preset", curve));
    }
    return *profile;
}

} // namespace

RequestProcessor::Response RequestProcessor::_getProfile(const Request& /*unused*/) const {
    return std::make_unique<GetProfileResponse>(_profileManager->GetProfile(), _profileManager);
}

RequestProcessor::Response RequestProcessor::_setProfile(const Request& request) const {
    const auto command = SetProfileCommand::FromPropertySet(request.Message);
    const auto& profile = command.Parameters();
    if (profile && profile->Type == ProfileType::Test) {
        // Test mode lays the stored test records over the current profile, which stays as it is.
        _profileManager->StoreTestModeFlag(true);
        if (_systemInfoHelper->IsZorpSupported()) {
            DependencyManager::Resolve<IPropertyStoreManager>()->WriteAllOmbraParametersForAllEndpoints();
        }
    } else {
        _profileManager->SetProfile(RequirePreset(profile));
    }
    return std::make_unique<SetProfileResponse>();
}

RequestProcessor::Response RequestProcessor::_syncProfile(const Request& request) const {
    _profileManager->UpdateProfile(RequirePreset(SyncProfileCommand::FromPropertySet(request.Message).Parameters()));
    return std::make_unique<SyncProfileResponse>();
}

} // namespace Orvex::SpatialCodecs
