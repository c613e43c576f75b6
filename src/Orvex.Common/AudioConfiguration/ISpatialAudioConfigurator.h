#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvex::Common::AudioConfiguration {

/// One job of making a codec the default spatial format of an endpoint, used by one caller:
///
///     configurator->ForCodec(codec).Attempts(3, 500).OnFailure(report).Configure(endpoint);
class ISpatialAudioConfigurator : public Interface {
public:
    using FailureCallback =
        std::function<void(ISpatialAudioConfigurator&, const std::string& status, const std::string& details)>;

    virtual std::optional<OrvexCodec> Codec() const = 0;
    virtual std::shared_ptr<IAudioEndpoint> AudioDevice() const = 0;

    /// The attempts made so far. It is never reset.
    virtual int CurrentAttempt() const = 0;
    virtual int NumberOfAttempts() const = 0;
    virtual int AttemptsDelayMs() const = 0;

    virtual ISpatialAudioConfigurator& ForCodec(OrvexCodec codec) = 0;
    virtual ISpatialAudioConfigurator& Attempts(int howMany, int msDelay) = 0;
    virtual ISpatialAudioConfigurator& OnFailure(FailureCallback callback) = 0;

    /// Configures the active endpoint.
    virtual bool Configure() = 0;

    /// True when the endpoint reports the codec as active afterwards, whatever the platform answered.
    virtual bool Configure(std::shared_ptr<IAudioEndpoint> endpoint) = 0;
};

} // namespace Orvex::Common::AudioConfiguration
