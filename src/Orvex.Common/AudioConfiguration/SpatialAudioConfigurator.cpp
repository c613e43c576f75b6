#include "Orvex.Common/AudioConfiguration/SpatialAudioConfigurator.h"

#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Exception.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

std::string DetailsOf(const std::exception& failure) {
    return Format("{}: {}", KindNameOf(failure), failure.what());
}

} // namespace

ISpatialAudioConfigurator& SpatialAudioConfigurator::ForCodec(OrvexCodec codec) {
    _codec = codec;
    return *this;
}

ISpatialAudioConfigurator& SpatialAudioConfigurator::Attempts(int howMany, int msDelay) {
    _numberOfAttempts = howMany;
    _attemptsDelayMs = msDelay;
    return *this;
}

ISpatialAudioConfigurator& SpatialAudioConfigurator::OnFailure(FailureCallback callback) {
    _onFailureCallback = std::move(callback);
    return *this;
}

bool SpatialAudioConfigurator::Configure() {
    return Configure(_audioEndpointManager->GetActiveAudioEndpointAsync());
}

bool SpatialAudioConfigurator::Configure(std::shared_ptr<IAudioEndpoint> endpoint) {
    _audioDevice = std::move(endpoint);
    if (Log::IsEnabled(LogLevel::Debug)) {
        Log::Debug("Attempting to set {} on device: {} with active codec: {}", _codec ? EnumName(*_codec) : "null",
                   _audioDevice ? _audioDevice->ToString() : "null",
                   _audioDevice ? EnumName(_audioDevice->ActiveSpatialAudioCodec()) : "unknown");
    }
    try {
        _validate();
    } catch (const std::exception& failure) {
        Log::Error("Invalid spatial codec setup request: {}", failure.what());
        return _finish({.Status = "Invalid request", .Details = DetailsOf(failure)});
    }
    return _finish(_performConfiguration());
}

void SpatialAudioConfigurator::_validate() const {
    if (!_audioDevice) {
        throw NotSupportedException("No active audio device");
    }
    if (!_codec) {
        throw ArgumentException("Media codec not specified");
    }
    if (_codec == OrvexCodec::Off) {
        return;
    }
    if (!IdentityHelper::IsSpatialAudioCodec(*_codec)) {
        throw NotSupportedException("Non-spatial codec cannot be set");
    }
    if (!_audioDevice->IsSpatialAudioFormatSupported(*_codec) || !_audioDevice->SpatialConfiguration()) {
        throw NotSupportedException(Format("{} is not supported on this endpoint", _codec));
    }
}

SpatialAudioConfigurator::Outcome SpatialAudioConfigurator::_performConfiguration() {
    Outcome outcome{.Status = "Setup not attempted"};
    while (!outcome.IsSuccess && _currentAttempt < _numberOfAttempts) {
        ++_currentAttempt;
        outcome = _trySetup();
        if (!outcome.IsSuccess && _attemptsDelayMs > 0 && _currentAttempt < _numberOfAttempts) {
            Platform::Current().Clock->Delay(std::chrono::milliseconds(_attemptsDelayMs));
        }
    }
    return outcome;
}

SpatialAudioConfigurator::Outcome SpatialAudioConfigurator::_trySetup() const {
    Log::Information("{} spatial codec setup, attempt {} out of {}", _codec, _currentAttempt, _numberOfAttempts);
    Outcome outcome;
    try {
        const auto configuration = _audioDevice->SpatialConfiguration();
        outcome.Status = EnumName(Require(configuration, "The endpoint's spatial configuration")
                                      .SetDefaultSpatialAudioFormatAsync(IdentityHelper::CodecGuids.At(*_codec)));
    } catch (const std::exception& failure) {
        outcome.Status = "Internal error";
        outcome.Details = DetailsOf(failure);
    }
    Log::Information("Setup result: {}", outcome.Status);
    outcome.IsSuccess = _audioDevice->ActiveSpatialAudioCodec() == _codec;
    return outcome;
}

bool SpatialAudioConfigurator::_finish(const Outcome& outcome) {
    if (!outcome.IsSuccess && _onFailureCallback) {
        _onFailureCallback(*this, outcome.Status, outcome.Details);
    }
    return outcome.IsSuccess;
}

} // namespace Orvex::Common::AudioConfiguration
