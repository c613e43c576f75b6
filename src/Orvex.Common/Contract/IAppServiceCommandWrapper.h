#pragma once

#include "platform/ValueSet.h"

namespace Orvex::Common::Contract {

/// A request to an app service. Messages are values, so unlike a service's interface this one allows copying.
class IAppServiceCommandWrapper {
public:
    /// A new set each time; its first key is "Command".
    virtual Platform::ValueSet Payload() const = 0;

protected:
    ~IAppServiceCommandWrapper() = default;
};

} // namespace Orvex::Common::Contract
