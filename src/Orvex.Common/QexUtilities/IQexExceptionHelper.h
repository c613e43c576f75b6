#pragma once

#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "base/CallSite.h"
#include "base/Interface.h"

#include <cstdint>
#include <exception>

namespace Orvex::Common::QexUtilities {

/// Describes failures of the processing component. Where a failure wraps one of the component, the inner one counts.
class IQexExceptionHelper : public Interface {
public:
    /// What goes with every tracked failure of the driver.
    virtual TrackParameters QexExceptionParameters() const = 0;

    virtual void LogComException(const std::exception& failure, CallSite site = {}) const = 0;
    virtual std::int32_t GetHResult(const std::exception& failure) const = 0;
};

} // namespace Orvex::Common::QexUtilities
