#pragma once

#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfigurator.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Orvex::Common::AudioConfiguration {

/// The system's dealings with the platform's spatial sound.
class ISpatialAudioConfiguration : public Interface {
public:
    virtual bool CustomAudioCapabilityEnabled() const = 0;
    virtual void SetCustomAudioCapabilityEnabled(bool isEnabled) = 0;

    /// Asks the active endpoint when the id is empty or names none.
    virtual bool IsSpatialAudioFormatSupported(OrvexCodec codec, std::string_view endpointId) = 0;

    /// Makes the platform reload the settings of a spatial codec; for any other, or none, those of the active format.
    virtual void ReportConfigurationChangedAsync(std::optional<OrvexCodec> codec) = 0;

    /// One attempt, on the active endpoint.
    virtual bool SetDefaultSpatialAudioFormat(OrvexCodec codec) = 0;

    virtual std::unique_ptr<ISpatialAudioConfigurator> GetSpatialAudioFormatConfigurator() = 0;
};

} // namespace Orvex::Common::AudioConfiguration
