#pragma once

#include "base/Interface.h"

#include <memory>

namespace Orvex::Common::QexUtilities {

class IQexGateway;

class IQexGatewayFactory : public Interface {
public:
    /// The gateway for the driver's edition, or a `QexStub` when there is no driver that can be used.
    virtual std::shared_ptr<IQexGateway> CreateGateway(bool callbacksRequired) = 0;
};

} // namespace Orvex::Common::QexUtilities
