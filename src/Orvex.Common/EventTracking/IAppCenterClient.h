#pragma once

#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "base/Interface.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common::EventTracking {

struct ErrorAttachment {
    std::string Name;
    std::string ContentType;
    std::string Content;

    bool operator==(const ErrorAttachment&) const = default;
};

/// Where an adapter that does send hands its records. This edition has none.
class IAppCenterClient : public Interface {
public:
    virtual void TrackEvent(std::string_view name, const TrackParameters& properties) = 0;
    virtual void TrackError(const std::exception& failure, const TrackParameters& properties,
                            const std::vector<ErrorAttachment>& attachments) = 0;
};

} // namespace Orvex::Common::EventTracking
