#pragma once

#include "Orvex.Common/EventTracking/AppCenterLog.h"
#include "base/CallSite.h"
#include "base/Enum.h"
#include "base/Interface.h"

namespace Orvex::Common::EventTracking {

BOOST_DEFINE_ENUM_CLASS(QueueFlushMode, Automatic, Manual)

/// The adapter between `Track` and a crash-and-analytics service. Any thread may use it.
class IAppCenterHelper : public Interface {
public:
    /// Answers this helper.
    virtual IAppCenterHelper& Initialize(QueueFlushMode queueFlushMode) = 0;

    virtual AppCenterExceptionLog TrackException(const std::exception& failure, std::string_view customMessage = {},
                                                 const TrackParameters& parameters = {}, CallSite site = {}) = 0;
    virtual AppCenterEventLog TrackEvent(std::string_view message, const TrackParameters& parameters = {},
                                         CallSite site = {}) = 0;

    virtual void FlushQueue() = 0;
};

} // namespace Orvex::Common::EventTracking
