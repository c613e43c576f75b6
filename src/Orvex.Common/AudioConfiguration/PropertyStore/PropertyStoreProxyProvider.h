#pragma once

#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreProxyProvider.h"

#include <mutex>
#include <unordered_map>

namespace Orvex::Common::Windows::Media::Devices {
class IMediaDevice;
}

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpointManager;

class PropertyStoreProxyProvider final : public IPropertyStoreProxyProvider {
public:
    explicit PropertyStoreProxyProvider(std::shared_ptr<IAudioEndpointManager> audioEndpointManager);

    std::shared_ptr<IPropertyStoreProxy> GetProxy(const std::string& audioEndpointId) override;
    std::shared_ptr<IPropertyStoreProxy> GetDefaultProxy() override;
    std::vector<std::shared_ptr<IPropertyStoreProxy>> GetAllProxies() override;

private:
    std::shared_ptr<IPropertyStoreProxy> _findCachedProxy(const std::string& audioEndpointId);
    std::shared_ptr<IPropertyStoreProxy> _openProxy(const std::string& audioEndpointId);

    const std::shared_ptr<Windows::Media::Devices::IMediaDevice> _mediaDevice;
    const std::shared_ptr<IAudioEndpointManager> _audioEndpointManager;

    std::mutex _mutex;
    // Only those that reported support: any other store is asked again, as it may have gained it.
    std::unordered_map<std::string, std::shared_ptr<IPropertyStoreProxy>> _cachedProxies;
};

} // namespace Orvex::Common::AudioConfiguration
