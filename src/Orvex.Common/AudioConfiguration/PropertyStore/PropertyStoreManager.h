#pragma once

#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreProxyProvider.h"
#include "base/CallSite.h"
#include "base/FunctionRef.h"
#include "platform/Threading.h"

#include <optional>
#include <string_view>

namespace Orvex::Common {
class IBasicSystemInfoAggregator;
}

namespace Orvex::Common::VolaroForMonitors {
class MonitorTuningLookup;
}

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpointManager;
class IFaloConfigurationManager;
class IGreskConfigurationManager;
class ITumiConfigurationManager;

class PropertyStoreManager final : public IPropertyStoreManager {
public:
    PropertyStoreManager(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                         std::shared_ptr<IPropertyStoreProxyProvider> propertyStoreProxyProvider,
                         std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
                         std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> monitorTuningLookup);

    void WriteOmbraInitParametersForAllEndpoints() override;
    void WriteOmbraInitParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) override;
    void WriteOmbraRuntimeParametersForAllEndpoints() override;
    void WriteAllOmbraParametersForAllEndpoints() override;
    void WriteAllOmbraParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) override;

    void WriteKiroInitParametersForAllEndpoints() override;
    void WriteKiroRuntimeParametersForAllEndpoints() override;
    void WriteAllKiroParametersForAllEndpoints() override;
    void WriteAllKiroParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) override;

private:
    struct Images;
    struct OmbraRecords;
    struct OmbraWrite;
    struct Parts;
    struct RendererRecords;
    struct ZorpKeys;

    using Endpoints = std::vector<std::shared_ptr<IAudioEndpoint>>;

    /// Runs a write with the permit held, and tracks its failure. `target` names the endpoint, when there is one.
    void _guarded(std::optional<std::string_view> target, FunctionRef<void()> write, CallSite site = {});

    std::shared_ptr<IAudioEndpoint> _givenOrActive(std::shared_ptr<IAudioEndpoint> endpoint) const;
    Endpoints _endpointsWithActiveFirst() const;

    void _writeOmbraForEach(const OmbraWrite& write, const Endpoints& endpoints);
    OmbraRecords _fetchOmbra(const OmbraWrite& write, const IAudioEndpoint& endpoint);
    void _writeOmbra(const OmbraWrite& write, const IAudioEndpoint& endpoint, IPropertyStoreProxy& proxy,
                     const OmbraRecords& records);
    void _writeRenderers(const OmbraWrite& write, const IAudioEndpoint& endpoint, IPropertyStoreProxy& proxy,
                         const OmbraRecords& records, const ZorpKeys& keys) const;

    ZorpKeys _getZorpKeys(const std::string& endpointId) const;
    ZorpKeys _getZorpKeysCache(const std::string& endpointId) const;
    bool _shouldWriteTumiParameters() const;

    void _writeKiroForAll(const Parts& parts);
    Images _fetchKiro(const Parts& parts);

    void _writeAllParams(IPropertyStoreProxy& proxy, Platform::ZorpComponent::OrvexCodec codec, Images images) const;

    const std::shared_ptr<IBasicSystemInfoAggregator> _basicSystemInfo;
    const std::shared_ptr<IPropertyStoreProxyProvider> _propertyStoreProxyProvider;
    const std::shared_ptr<IAudioEndpointManager> _audioEndpointManager;
    const std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> _monitorTuningLookup;

    // Held from the fetch of the records to their write, among all processes of the package. Whichever write comes
    // last has thus seen the latest settings, and no endpoint is left with the records of an earlier profile.
    const std::unique_ptr<Platform::INamedSemaphore> _writeParamsSemaphore;

    // These are built from this manager, so each is looked up at its first use, with the permit held.
    std::shared_ptr<ITumiConfigurationManager> _tumiConfigurationManager;
    std::shared_ptr<IFaloConfigurationManager> _faloConfigurationManager;
    std::shared_ptr<IGreskConfigurationManager> _greskConfigurationManager;
};

} // namespace Orvex::Common::AudioConfiguration
