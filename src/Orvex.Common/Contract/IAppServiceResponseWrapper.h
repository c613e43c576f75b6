#pragma once

#include "platform/ValueSet.h"

#include <optional>
#include <string>

namespace Orvex::Common::Contract {

/// The answer of an app service. Messages are values, so unlike a service's interface this one allows copying.
class IAppServiceResponseWrapper {
public:
    virtual bool Succeeded() const = 0;

    /// Absent on success, and when a failure came without a text.
    virtual const std::optional<std::string>& Error() const = 0;

    /// A new set each time.
    virtual Platform::ValueSet Payload() const = 0;

protected:
    ~IAppServiceResponseWrapper() = default;
};

} // namespace Orvex::Common::Contract
