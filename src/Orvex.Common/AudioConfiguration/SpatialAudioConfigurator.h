#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfigurator.h"

namespace Orvex::Common::AudioConfiguration {

class SpatialAudioConfigurator final : public ISpatialAudioConfigurator {
public:
    explicit SpatialAudioConfigurator(std::shared_ptr<IAudioEndpointManager> audioEndpointManager)
        : _audioEndpointManager(std::move(audioEndpointManager)) {}

    std::optional<OrvexCodec> Codec() const override { return _codec; }
    std::shared_ptr<IAudioEndpoint> AudioDevice() const override { return _audioDevice; }
    int CurrentAttempt() const override { return _currentAttempt; }
    int NumberOfAttempts() const override { return _numberOfAttempts; }
    int AttemptsDelayMs() const override { return _attemptsDelayMs; }

    ISpatialAudioConfigurator& ForCodec(OrvexCodec codec) override;
    ISpatialAudioConfigurator& Attempts(int howMany, int msDelay) override;
    ISpatialAudioConfigurator& OnFailure(FailureCallback callback) override;

    bool Configure() override;
    bool Configure(std::shared_ptr<IAudioEndpoint> endpoint) override;

private:
    struct Outcome {
        bool IsSuccess = false;
        std::string Status;
        std::string Details = "None";
    };

    void _validate() const;
    Outcome _performConfiguration();
    Outcome _trySetup() const;
    bool _finish(const Outcome& outcome);

    std::shared_ptr<IAudioEndpointManager> _audioEndpointManager;
    std::optional<OrvexCodec> _codec;
    std::shared_ptr<IAudioEndpoint> _audioDevice;
    int _currentAttempt = 0;
    int _numberOfAttempts = 1;
    int _attemptsDelayMs = 0;
    FailureCallback _onFailureCallback;
};

} // namespace Orvex::Common::AudioConfiguration
