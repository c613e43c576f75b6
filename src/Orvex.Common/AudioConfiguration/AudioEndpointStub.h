/*
 * Stands in where there is no real endpoint: each capability question is answered with no, and the
 * active format is given as off.
 */
#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"
#include "platform/SpatialAudioFormatSubtype.h"

namespace Orvex::Common::AudioConfiguration {

/// A placeholder that supports no renderer.
class AudioEndpointStub final : public AudioEndpoint {
public:
    AudioEndpointStub() : AudioEndpoint("StubEndpoint") {}

    bool IsSpatialAudioSupported() const override { return false; }
    bool SupportsExternalSpeakerEndpoint() const override { return false; }

    // The answer is a constant, so no spatial configuration is consulted for it.
    std::string ActiveSpatialAudioCodecGuid() const override {
        return std::string(Platform::SpatialAudioFormatSubtype::Off);
    }

protected:
    // These three answer for single codecs and have to agree with `IsSpatialAudioSupported` above.
    bool _supportsFaloCodec() const override { return false; }
    bool _supportsGreskCodec() const override { return false; }
    bool _supportsTumiCodec() const override { return false; }
};

} // namespace Orvex::Common::AudioConfiguration
