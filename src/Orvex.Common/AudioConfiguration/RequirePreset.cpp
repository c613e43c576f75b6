#include "Orvex.Common/AudioConfiguration/RequirePreset.h"

#include "base/Exception.h"
#include "base/Format.h"

namespace Orvex::Common::AudioConfiguration {

const ProfileParameters& RequirePreset(const std::optional<ProfileParameters>& profile) {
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

} // namespace Orvex::Common::AudioConfiguration
