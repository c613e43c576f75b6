#pragma once

#include "base/Interface.h"
#include "platform/Zorp.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::Common::AudioConfiguration {

using Platform::ZorpComponent::IPropertyStoreProxy;

/// Opens the endpoints' property stores. Any thread may use it.
class IPropertyStoreProxyProvider : public Interface {
public:
    // Null when the store cannot be opened. A proxy that is answered need not report support.
    virtual std::shared_ptr<IPropertyStoreProxy> GetProxy(const std::string& audioEndpointId) = 0;
    virtual std::shared_ptr<IPropertyStoreProxy> GetDefaultProxy() = 0;

    /// Those that report support, in the order of the endpoint list.
    virtual std::vector<std::shared_ptr<IPropertyStoreProxy>> GetAllProxies() = 0;
};

} // namespace Orvex::Common::AudioConfiguration
