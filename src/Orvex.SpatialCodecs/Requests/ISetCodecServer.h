#pragma once

#include "base/Interface.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::SpatialCodecs {

class ISetCodecServer : public Interface {
public:
    static constexpr std::string_view OK = "Ok";

    /// Makes a spatial format the default of an endpoint, or for an empty id of the active one. The answer is `OK`,
    /// or else the reason, which is absent when the sibling app refused without giving one.
    virtual std::optional<std::string> ProcessSetCodecAsync(const std::string& endpointId, const std::string& codecGuid,
                                                            const std::string& token,
                                                            const std::string& callerName) = 0;
};

} // namespace Orvex::SpatialCodecs
