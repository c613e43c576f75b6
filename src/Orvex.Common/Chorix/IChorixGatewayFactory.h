#pragma once

#include "base/Interface.h"

#include <memory>

namespace Orvex::Platform {
class IOrvexVantic;
}

namespace Orvex::Common::Chorix {

class IChorixGateway;

class IChorixGatewayFactory : public Interface {
public:
    /// A `ChorixStub` when the component refuses a connection.
    virtual std::shared_ptr<IChorixGateway> Create(std::shared_ptr<Platform::IOrvexVantic> client) const = 0;
};

} // namespace Orvex::Common::Chorix
