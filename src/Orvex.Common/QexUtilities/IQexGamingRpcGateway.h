#pragma once

#include "Orvex.Common/AudioConfiguration/GamingSubProfileType.h"
#include "Orvex.Common/QexUtilities/IQexVolaroRpcGateway.h"

#include <utility>

namespace Orvex::Common::QexUtilities {

using AudioConfiguration::GamingSubProfileType;

class IQexGamingRpcGateway : public virtual IQexVolaroRpcGateway {
public:
    // The sub-profile is there only while the active profile is `Game`; otherwise neither touches the driver.
    virtual std::optional<GamingSubProfileType> GamingSubProfile() const = 0;
    virtual void SetGamingSubProfile(std::optional<GamingSubProfileType> subProfile) = 0;

    virtual bool IsRadarEnabled() const = 0;
    virtual void SetIsRadarEnabled(bool enable) = 0;
    /// x and y.
    virtual std::pair<float, float> RadarPosition() const = 0;
    virtual void SetRadarPosition(std::pair<float, float> position) = 0;
    virtual float RadarSize() const = 0;
    virtual void SetRadarSize(float size) = 0;
    virtual float RadarTransparency() const = 0;
    virtual void SetRadarTransparency(float transparency) = 0;
    virtual std::string DefaultUITheme() const = 0;
    virtual std::int32_t RadarSkin() const = 0;
    virtual void SetRadarSkin(std::int32_t skin) = 0;
};

} // namespace Orvex::Common::QexUtilities
