#pragma once

#include "Orvex.Common/OrvexCodec.h"
#include "base/Interface.h"

#include <string>

namespace Orvex::SpatialCodecs {

/// Makes the spatial codec that suits an endpoint its default format, on the system's own initiative and only once.
class IAutoEnablementHelper : public Interface {
public:
    /// The codec that would be set; `Unsupported` when none suits, or the endpoint is not found.
    virtual Common::OrvexCodec GetAutoEnabledCodecAsync(const std::string& endpointId) = 0;

    /// Never fails.
    virtual void TryAutoEnable(const std::string& endpointId) = 0;
};

} // namespace Orvex::SpatialCodecs
