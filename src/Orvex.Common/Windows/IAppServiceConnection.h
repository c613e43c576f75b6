#pragma once

#include "Orvex.Common/Windows/IAppServiceResponse.h"
#include "base/Interface.h"
#include "platform/ValueSet.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvex::Common::Windows {

/// A client's connection to another package's app service. It opens at the first send, so both names are set before
/// that, and closes when it is destroyed.
class IAppServiceConnection : public Interface {
public:
    virtual std::string PackageFamilyName() const = 0;
    virtual void SetPackageFamilyName(std::string_view name) = 0;

    virtual std::string AppServiceName() const = 0;
    virtual void SetAppServiceName(std::string_view name) = 0;

    /// Null when the connection cannot be opened; the next send tries again.
    virtual std::shared_ptr<IAppServiceResponse> SendMessageAsync(const Platform::ValueSet& message) = 0;
};

} // namespace Orvex::Common::Windows
