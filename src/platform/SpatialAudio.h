#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(SetDefaultSpatialAudioFormatStatus, Succeeded, AccessDenied, LicenseExpired,
                        LicenseNotValidForAudioEndpoint, NotSupportedOnAudioEndpoint, UnknownError)

/// The id under which a console configures its optical output.
inline constexpr std::string_view OPTICAL_OUTPUT_DEVICE_ID = "5800ee11-02a6-4573-a404-fbedc40fd4eb";

/// The spatial sound of one render device. Formats are named by their `SpatialAudioFormatSubtype`.
class ISpatialAudioDevice : public Interface {
public:
    virtual bool IsSpatialAudioSupported() const = 0;
    virtual std::optional<std::string> ActiveSpatialAudioFormat() const = 0;
    virtual std::optional<std::string> DefaultSpatialAudioFormat() const = 0;
    virtual bool IsSpatialAudioFormatSupported(std::string_view subtype) const = 0;

    /// The platform may complete without a result.
    virtual std::optional<SetDefaultSpatialAudioFormatStatus>
    SetDefaultSpatialAudioFormatAsync(std::string_view subtype) = 0;

    virtual Event<>& ConfigurationChanged() = 0;
};

class ISpatialAudio : public Interface {
public:
    /// Never null.
    virtual std::shared_ptr<ISpatialAudioDevice> GetForDeviceId(std::string_view deviceId) = 0;

    /// Makes the platform reload the processing settings of that format.
    virtual void ReportConfigurationChangedAsync(std::string_view subtype) = 0;
};

} // namespace Orvex::Platform
