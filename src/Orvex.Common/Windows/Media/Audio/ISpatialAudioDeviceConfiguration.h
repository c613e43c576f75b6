#pragma once

#include "platform/SpatialAudio.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common::Windows::Media::Audio {

using Platform::SetDefaultSpatialAudioFormatStatus;

/// The spatial sound of one render device. Every answer is read from the platform anew.
class ISpatialAudioDeviceConfiguration : public Interface {
public:
    virtual bool IsSpatialAudioSupported() const = 0;
    virtual std::optional<std::string> ActiveSpatialAudioFormat() const = 0;
    virtual std::optional<std::string> DefaultSpatialAudioFormat() const = 0;
    virtual bool IsSpatialAudioFormatSupported(std::string_view subtype) const = 0;
    virtual SetDefaultSpatialAudioFormatStatus SetDefaultSpatialAudioFormatAsync(std::string_view codec) = 0;
    virtual Event<>& ConfigurationChanged() = 0;
};

} // namespace Orvex::Common::Windows::Media::Audio
