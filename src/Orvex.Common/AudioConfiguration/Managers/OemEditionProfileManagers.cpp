#include "Orvex.Common/AudioConfiguration/Managers/OemEditionProfileManagers.h"

#include "Orvex.Common/QexUtilities/IQexAudioRpcGateway.h"
#include "Orvex.Common/QexUtilities/IQexGamingRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexEvents.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "base/Format.h"

namespace Orvex::Common::AudioConfiguration {

using QexUtilities::IQexAudioRpcGateway;
using QexUtilities::IQexGamingRpcGateway;
using QexUtilities::IQexVolaroRpcGateway;

namespace {

template <class Gateway>
std::shared_ptr<Gateway> RequireGateway(const ProfileManagerServices& services, std::string_view family) {
    if (auto gateway = std::dynamic_pointer_cast<Gateway>(services.QexGateway)) {
        return gateway;
    }
    const NotSupportedException cause(Format("Registered RPC gateway does not support {} SKU interface", family));
    throw InvalidOperationException("Could not create the profile manager", std::make_exception_ptr(cause));
}

} // namespace

OemVolaroProfileManager::OemVolaroProfileManager(const ProfileManagerServices& services)
    : OemVolaroProfileManager(services, RequireGateway<IQexVolaroRpcGateway>(services, "Volaro")) {}

OemVolaroProfileManager::OemVolaroProfileManager(const ProfileManagerServices& services,
                                                 std::shared_ptr<IQexVolaroRpcGateway> gateway)
    : OemProfileManager(services, gateway), _rpcVolaroGateway(std::move(gateway)) {}

std::optional<ProfileParameters> OemVolaroProfileManager::_getQexProfile() const {
    auto profile = OemProfileManager::_getQexProfile();
    if (profile) {
        _getVolaroParametersFromRpc(*_rpcVolaroGateway, *profile);
    }
    return profile;
}

void OemVolaroProfileManager::_setQexProfile(const ProfileParameters& profile) {
    OemProfileManager::_setQexProfile(profile);
    _setVolaroRpcParameters(*_rpcVolaroGateway, profile);
}

OemGamingProfileManager::OemGamingProfileManager(const ProfileManagerServices& services)
    : OemGamingProfileManager(services, RequireGateway<IQexGamingRpcGateway>(services, "Gaming")) {}

OemGamingProfileManager::OemGamingProfileManager(const ProfileManagerServices& services,
                                                 std::shared_ptr<IQexGamingRpcGateway> gateway)
    : OemVolaroProfileManager(services, gateway), _gamingGateway(std::move(gateway)) {
    auto& events = _gamingGateway->QexManagerEvents();
    _watch(events.SurroundVirtualizerValueChanged, events.DialogEnhancerValueChanged, events.VolumeLevelerValueChanged);
}

std::vector<ProfileType> OemGamingProfileManager::GetAvailableProfiles() {
    auto profiles = OemVolaroProfileManager::GetAvailableProfiles();
    std::erase(profiles, ProfileType::Custom2);
    std::erase(profiles, ProfileType::Custom3);
    return profiles;
}

std::vector<GamingSubProfileType> OemGamingProfileManager::GetAvailableGameSubProfiles() {
    using enum GamingSubProfileType;
    return {Fps, Racing, Rpg, Rts};
}

std::optional<GamingSubProfileType> OemGamingProfileManager::GetGameSubProfile() const {
    return _services.Storage->GetGamingSubProfile();
}

bool OemGamingProfileManager::_storeProfile(const ProfileParameters& profile) {
    const bool isStored = OemVolaroProfileManager::_storeProfile(profile);
    return (!profile.GamingSubProfile || _services.Storage->StoreGamingSubProfile(*profile.GamingSubProfile)) &&
           isStored;
}

std::optional<ProfileParameters> OemGamingProfileManager::_getQexProfile() const {
    auto profile = OemVolaroProfileManager::_getQexProfile();
    if (profile && profile->Type == ProfileType::Game) {
        profile->GamingSubProfile = _gamingGateway->GamingSubProfile();
        const bool isVirtualized = _gamingGateway->SurroundVirtualizerEnable();
        const bool isLevelled = _gamingGateway->VolumeLevelerEnable();
        profile->IsPerformanceMode =
            profile->IntelligentEqualizerType == IntelligentEqualizerType::Off && !isVirtualized && !isLevelled;
        profile->IsVolumeLevelerEnabled = isLevelled;
        profile->IsDialogueEnhancerEnabled = false;
        profile->IsSurroundVirtualizerEnabled = isVirtualized;
    }
    return profile;
}

void OemGamingProfileManager::_setQexProfileType(const ProfileParameters& profile) {
    OemVolaroProfileManager::_setQexProfileType(profile);
    if (_gamingGateway->GamingSubProfile() != profile.GamingSubProfile && profile.GamingSubProfile) {
        _gamingGateway->SetGamingSubProfile(profile.GamingSubProfile);
    }
}

void OemGamingProfileManager::_setQexProfile(const ProfileParameters& profile) {
    OemVolaroProfileManager::_setQexProfile(profile);
    if (profile.Type != ProfileType::Game) {
        return;
    }
    if (profile.IsSurroundVirtualizerEnabled) {
        _gamingGateway->SetSurroundVirtualizerEnable(*profile.IsSurroundVirtualizerEnabled);
    }
    if (profile.IsVolumeLevelerEnabled) {
        _gamingGateway->SetVolumeLevelerEnable(*profile.IsVolumeLevelerEnabled);
    }
}

OemAudioProfileManager::OemAudioProfileManager(const ProfileManagerServices& services)
    : OemAudioProfileManager(services, RequireGateway<IQexAudioRpcGateway>(services, "Audio")) {}

OemAudioProfileManager::OemAudioProfileManager(const ProfileManagerServices& services,
                                               std::shared_ptr<IQexAudioRpcGateway> gateway)
    : OemProfileManager(services, gateway), _qexAudioRpcGateway(std::move(gateway)) {}

std::optional<ProfileParameters> OemAudioProfileManager::_getQexProfile() const {
    auto profile = OemProfileManager::_getQexProfile();
    if (profile) {
        if (_hasSurroundVirtualizer(*profile)) {
            profile->IsSurroundVirtualizerEnabled = _qexAudioRpcGateway->SurroundVirtualizerEnable();
        }
        _getVolaroParametersFromRpc(*_qexAudioRpcGateway, *profile);
    }
    return profile;
}

void OemAudioProfileManager::_setQexProfile(const ProfileParameters& profile) {
    OemProfileManager::_setQexProfile(profile);
    if (_hasSurroundVirtualizer(profile) && profile.IsSurroundVirtualizerEnabled) {
        _qexAudioRpcGateway->SetSurroundVirtualizerEnable(*profile.IsSurroundVirtualizerEnabled);
    }
    _setVolaroRpcParameters(*_qexAudioRpcGateway, profile);
}

bool OemAudioProfileManager::_hasSurroundVirtualizer(const ProfileParameters& profile) const {
    return profile.IsCustom() && (_qexAudioRpcGateway->QexType() != QexUtilities::QexType::OrvexAudio ||
                                  !_qexAudioRpcGateway->IsHeadphonePlugin());
}

} // namespace Orvex::Common::AudioConfiguration
