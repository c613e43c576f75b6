#include "Orvex.Common/AudioConfiguration/PropertyStore/PropertyStoreProxyProvider.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Windows/Media/Devices/MediaDevice.h"
#include "base/Text.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {

PropertyStoreProxyProvider::PropertyStoreProxyProvider(std::shared_ptr<IAudioEndpointManager> audioEndpointManager)
    : _mediaDevice(std::make_shared<Windows::Media::Devices::MediaDevice>()),
      _audioEndpointManager(std::move(audioEndpointManager)) {}

std::shared_ptr<IPropertyStoreProxy> PropertyStoreProxyProvider::GetProxy(const std::string& audioEndpointId) {
    auto proxy = _findCachedProxy(audioEndpointId);
    return proxy ? proxy : _openProxy(audioEndpointId);
}

std::shared_ptr<IPropertyStoreProxy> PropertyStoreProxyProvider::GetDefaultProxy() {
    Log::Debug("Opening property store proxy for default audio endpoint");
    const auto id = _mediaDevice->GetDefaultAudioRenderId(Platform::AudioDeviceRole::Default);
    if (!id || Trim(*id).empty()) {
        Log::Debug("No default endpoint");
        return nullptr;
    }
    return GetProxy(*id);
}

std::vector<std::shared_ptr<IPropertyStoreProxy>> PropertyStoreProxyProvider::GetAllProxies() {
    std::vector<std::shared_ptr<IPropertyStoreProxy>> proxies;
    for (const auto& endpoint : _audioEndpointManager->GetAudioEndpointsAsync()) {
        if (!endpoint || Trim(endpoint->Id()).empty()) {
            continue;
        }
        if (auto proxy = GetProxy(endpoint->Id()); proxy && proxy->IsSupported()) {
            proxies.push_back(std::move(proxy));
        }
    }
    return proxies;
}

std::shared_ptr<IPropertyStoreProxy> PropertyStoreProxyProvider::_findCachedProxy(const std::string& audioEndpointId) {
    const std::lock_guard lock(_mutex);
    const auto found = _cachedProxies.find(audioEndpointId);
    return found != _cachedProxies.end() ? found->second : nullptr;
}

std::shared_ptr<IPropertyStoreProxy> PropertyStoreProxyProvider::_openProxy(const std::string& audioEndpointId) {
    if (Trim(audioEndpointId).empty()) {
        Log::Warning("Could not open property store proxy for null audio endpoint");
        return nullptr;
    }

    Log::Debug("Opening property store proxy for audio endpoint: {}", audioEndpointId);
    std::shared_ptr<IPropertyStoreProxy> proxy;
    try {
        proxy = Platform::Current().Zorp->OpenProxy(audioEndpointId);
    } catch (const std::exception& failure) {
        Track::Error({failure}, "Property store API failed");
    }

    if (proxy && proxy->IsSupported()) {
        const std::lock_guard lock(_mutex);
        _cachedProxies.insert_or_assign(audioEndpointId, proxy);
    }
    return proxy;
}

} // namespace Orvex::Common::AudioConfiguration
