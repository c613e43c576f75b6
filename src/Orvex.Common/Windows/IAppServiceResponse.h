#pragma once

#include "base/Interface.h"
#include "platform/AppServices.h"

#include <optional>

namespace Orvex::Common::Windows {

class IAppServiceResponse : public Interface {
public:
    virtual Platform::AppServiceResponseStatus Status() const = 0;

    /// Absent unless the status is `Success`.
    virtual const std::optional<Platform::ValueSet>& Message() const = 0;
};

} // namespace Orvex::Common::Windows
