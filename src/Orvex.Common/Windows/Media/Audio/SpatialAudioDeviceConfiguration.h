/*
 * Passes queries and changes of a device's spatial audio on to a platform object and keeps no copy
 * of the answers. The setter alone alters what comes back, turning a missing status into an
 * exception. Changes on the platform reach subscribers through a relay held here.
 */
#pragma once

#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfiguration.h"
#include "base/EventRelay.h"
#include "base/Exception.h"

#include <memory>

namespace Orvex::Common::Windows::Media::Audio {

class SpatialAudioDeviceConfiguration final : public ISpatialAudioDeviceConfiguration {
public:
    class UnexpectedNullResultException : public ExceptionKind<"UnexpectedNullResultException"> {
    public:
        UnexpectedNullResultException() : ExceptionKind("SetDefaultSpatialAudioFormatResult was null") {}
    };

    // The device must not be null, as its event is read at once. The relay is set up from _config
    // because the parameter has been moved from by then.
    explicit SpatialAudioDeviceConfiguration(std::shared_ptr<Platform::ISpatialAudioDevice> config)
        : _config(std::move(config)), _configurationChanged(_config->ConfigurationChanged()) {}

    bool IsSpatialAudioSupported() const override { return _config->IsSpatialAudioSupported(); }
    std::optional<std::string> ActiveSpatialAudioFormat() const override { return _config->ActiveSpatialAudioFormat(); }

    std::optional<std::string> DefaultSpatialAudioFormat() const override {
        return _config->DefaultSpatialAudioFormat();
    }

    bool IsSpatialAudioFormatSupported(std::string_view subtype) const override {
        return _config->IsSpatialAudioFormatSupported(subtype);
    }

    SetDefaultSpatialAudioFormatStatus SetDefaultSpatialAudioFormatAsync(std::string_view codec) override {
        const auto status = _config->SetDefaultSpatialAudioFormatAsync(codec);
        // A missing status is told apart from one that reports a failure: the latter is returned
        // as it is, for the caller to check.
        if (!status) {
            throw UnexpectedNullResultException();
        }
        return *status;
    }

    Event<>& ConfigurationChanged() override { return _configurationChanged.Get(); }

private:
    // Has to stay declared before the relay: members are initialized in order of declaration, and
    // the relay's initializer reads this one.
    std::shared_ptr<Platform::ISpatialAudioDevice> _config;
    EventRelay<> _configurationChanged;
};

} // namespace Orvex::Common::Windows::Media::Audio
