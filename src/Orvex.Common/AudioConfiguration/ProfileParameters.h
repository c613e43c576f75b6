#pragma once

#include "Orvex.Common/AudioConfiguration/Equalizer.h"
#include "Orvex.Common/AudioConfiguration/GamingSubProfileType.h"
#include "Orvex.Common/AudioConfiguration/IntelligentEqualizerType.h"
#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "Orvex.Common/AudioConfiguration/ProfileTypeHelper.h"

#include <optional>

namespace Orvex::Common::AudioConfiguration {

/// A sound profile with its settings. An absent setting is not the same as one that is off: it is neither stored as
/// false nor written to the driver.
struct ProfileParameters {
    ProfileParameters() = default;
    explicit ProfileParameters(ProfileType type) : Type(type) {}

    std::optional<AudioConfiguration::IntelligentEqualizerType> IntelligentEqualizerType;
    std::optional<Equalizer> CustomEqualizerSettings;
    std::optional<bool> IsPerformanceMode;
    std::optional<bool> IsSurroundVirtualizerEnabled;
    std::optional<bool> IsDialogueEnhancerEnabled;
    std::optional<bool> IsVolumeLevelerEnabled;
    std::optional<GamingSubProfileType> GamingSubProfile;
    ProfileType Type = ProfileType::Movie;

    bool IsCustom() const { return ProfileTypeHelper::IsCustom(Type); }
    void ResetCustomEqualizer() { CustomEqualizerSettings.emplace(); }
    ProfileParameters Clone() const { return *this; }

    void WriteJson(const JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

    bool operator==(const ProfileParameters&) const = default;
};

} // namespace Orvex::Common::AudioConfiguration
