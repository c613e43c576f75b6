#pragma once

#include "Orvex.Common/QexUtilities/QexType.h"
#include "base/Interface.h"
#include "platform/PackageVersion.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvex::SpatialSound::FALO {
enum class StereoCPBypassMode : std::int32_t;
}

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpoint;
}

namespace Orvex::Common::QexUtilities {

/// What is known of the driver, also when there is none. `std::dynamic_pointer_cast` tells what else a gateway offers.
class IQexGateway : public virtual Interface {
public:
    virtual std::string_view Name() const = 0;
    virtual Platform::PackageVersion QexVersion() const = 0;
    virtual QexUtilities::QexType QexType() const = 0;

    virtual bool IsQexVolaroSku() const = 0;
    virtual bool IsQexVolaroCoreSku() const = 0;
    virtual bool IsQexZeltSku() const = 0;
    virtual bool IsQexAudioSku() const = 0;
    virtual bool IsQexGamingSku() const = 0;

    virtual bool IsTumiSupported() const = 0;
    virtual bool IsBrixSupported() const = 0;
    virtual std::optional<SpatialSound::FALO::StereoCPBypassMode> StereoCPBypassMode() const = 0;

    /// Whether the driver processes this endpoint, which may be null.
    virtual bool IsQexProcessingSupported(const AudioConfiguration::IAudioEndpoint* endpoint) const = 0;

    /// Whether the driver processes both a speaker endpoint and a headphone or headset endpoint.
    virtual bool HasDualEndpoint() const = 0;
};

} // namespace Orvex::Common::QexUtilities
