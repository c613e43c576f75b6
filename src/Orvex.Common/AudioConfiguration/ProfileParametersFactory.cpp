#include "Orvex.Common/AudioConfiguration/ProfileParametersFactory.h"

#include "Orvex.Common/QexUtilities/IQexAudioRpcGateway.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"

namespace Orvex::Common::AudioConfiguration {

ProfileParametersFactory::ProfileParametersFactory(std::shared_ptr<QexUtilities::IQexGateway> qexGateway)
    : _qexGateway(std::move(qexGateway)) {}

std::pair<ProfileType, std::optional<GamingSubProfileType>> ProfileParametersFactory::GetDefaultProfile() const {
    if (_isGamingOrRetail()) {
        return {ProfileType::Game, _defaultGamingSubProfile()};
    }
    return {ProfileType::Dynamic, std::nullopt};
}

ProfileParameters ProfileParametersFactory::DefaultProfileParams() const {
    const auto [type, subProfile] = GetDefaultProfile();
    return DefaultProfileParams(type, subProfile);
}

ProfileParameters
ProfileParametersFactory::DefaultProfileParams(ProfileType profileType,
                                               std::optional<GamingSubProfileType> gamingSubProfile) const {
    ProfileParameters profile(profileType);
    if (profile.IsCustom()) {
        profile.IsSurroundVirtualizerEnabled = true;
        profile.IsDialogueEnhancerEnabled = false;
        profile.IsVolumeLevelerEnabled = false;
        profile.ResetCustomEqualizer();
    } else if (profileType == ProfileType::Game) {
        _setGameDefaults(profile, gamingSubProfile);
    } else if (profileType == ProfileType::Music) {
        profile.IntelligentEqualizerType = IntelligentEqualizerType::Balanced;
    } else if (profileType == ProfileType::Movie) {
        profile.IntelligentEqualizerType = IntelligentEqualizerType::Off;
    }
    return profile;
}

void ProfileParametersFactory::_setGameDefaults(ProfileParameters& profile,
                                                std::optional<GamingSubProfileType> gamingSubProfile) const {
    profile.GamingSubProfile = gamingSubProfile ? gamingSubProfile : _defaultGamingSubProfile();
    profile.IntelligentEqualizerType = IntelligentEqualizerType::Off;
    profile.IsVolumeLevelerEnabled = false;
    if (_isPerformanceModeSupported()) {
        profile.IsPerformanceMode = true;
    }
    if (_isGaming()) {
        profile.IsSurroundVirtualizerEnabled = false;
        profile.IsDialogueEnhancerEnabled = false;
    }
}

bool ProfileParametersFactory::_isGaming() const {
    return _qexGateway && _qexGateway->IsQexGamingSku();
}

bool ProfileParametersFactory::_isGamingOrRetail() const {
    return !_qexGateway || _isGaming() || _qexGateway->QexType() == QexUtilities::QexType::None;
}

bool ProfileParametersFactory::_isPerformanceModeSupported() const {
    return _isGamingOrRetail() || _qexGateway->IsQexVolaroSku() ||
           dynamic_cast<const QexUtilities::IQexAudioRpcGateway*>(_qexGateway.get()) != nullptr;
}

std::optional<GamingSubProfileType> ProfileParametersFactory::_defaultGamingSubProfile() const {
    return _isGaming() ? std::optional(GamingSubProfileType::Fps) : std::nullopt;
}

} // namespace Orvex::Common::AudioConfiguration
