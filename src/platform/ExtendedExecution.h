#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <memory>
#include <string_view>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(ExtendedExecutionReason, Unspecified, LocationTracking, SavingData)
BOOST_DEFINE_ENUM_CLASS(ExtendedExecutionResult, Allowed, Denied)

/// A request to run on when the process would otherwise be suspended.
class IExtendedExecutionSession : public Interface {
public:
    virtual ExtendedExecutionResult RequestExtensionAsync() = 0;

    /// Gives the extension back. Closing again does nothing.
    virtual void Close() = 0;

    /// The platform has taken a granted extension back. Raised on a thread of the platform.
    virtual Event<>& Revoked() = 0;
};

class IExtendedExecution : public Interface {
public:
    virtual std::shared_ptr<IExtendedExecutionSession> CreateSession(ExtendedExecutionReason reason,
                                                                     std::string_view description) = 0;
};

} // namespace Orvex::Platform
