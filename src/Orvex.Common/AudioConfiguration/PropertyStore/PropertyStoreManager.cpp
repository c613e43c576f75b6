#include "Orvex.Common/AudioConfiguration/PropertyStore/PropertyStoreManager.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IGreskConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IJuvConfigurationManager.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "platform/Platform.h"

#include <algorithm>
#include <mutex>

namespace Orvex::Common::AudioConfiguration {

using ZorpCodec = Platform::ZorpComponent::OrvexCodec;

namespace {

template <class Manager>
Manager& Resolved(std::shared_ptr<Manager>& kept) {
    if (!kept) {
        kept = DependencyManager::Resolve<Manager>();
    }
    return *kept;
}

/// Why nothing can be written through the proxy; absent when something can.
std::optional<std::string_view> ObstacleOf(const std::shared_ptr<IPropertyStoreProxy>& proxy) {
    if (!proxy) {
        return "is null";
    }
    return proxy->IsSupported() ? std::nullopt : std::optional<std::string_view>("does not support ZORP");
}

template <class Pair>
std::optional<Bytes> MainImage(const std::optional<Pair>& pair) {
    return pair ? std::optional(pair->Main.Serialize()) : std::nullopt;
}

template <class Pair>
std::optional<Bytes> QuormImage(const std::optional<Pair>& pair) {
    return pair && pair->Quorm ? std::optional(pair->Quorm->Serialize()) : std::nullopt;
}

template <class Pair>
const auto* MainOf(const std::optional<Pair>& pair) {
    return pair ? &pair->Main : nullptr;
}

template <class Pair>
const auto* QuormOf(const std::optional<Pair>& pair) {
    return pair && pair->Quorm ? &*pair->Quorm : nullptr;
}

template <class Wrapper>
void LogRecord(std::string_view label, const Wrapper* record) {
    if (record) {
        Log::VerboseJson(label, record->RawParams);
    }
}

} // namespace

/// Which of a renderer's two records a write carries.
struct PropertyStoreManager::Parts {
    bool Init = false;
    bool Runtime = false;

    std::string_view Name() const {
        if (!Runtime) {
            return "Init";
        }
        return Init ? "Init and runtime" : "Runtime";
    }
};

/// What sets the five Ombra writes apart.
struct PropertyStoreManager::OmbraWrite {
    PropertyStoreManager::Parts Parts;
    /// The fetch of a run-time record has just made the monitor lookup, so its memory can be trusted.
    bool TakesCachedKeys = false;
    bool YieldsToDriver = true;
    bool WritesProfile = true;

    // The wording of its log lines. Those that are absent are not written.
    std::string_view TumiSkipped = "parameters";
    std::optional<std::string_view> KeysHeading;
    std::string_view BeforeKeysName;
    std::optional<std::string_view> BeforeWrittenId = "endpoint ";
    std::string_view BeforeWrittenName = " ";
};

struct PropertyStoreManager::Images {
    std::optional<Bytes> Init;
    std::optional<Bytes> Runtime;
};

struct PropertyStoreManager::RendererRecords {
    std::optional<InitTimePair> InitTime;
    std::optional<RunTimePair> RunTime;

    static RendererRecords Fetch(IJuvConfigurationManager& manager, Parts parts, const std::string& endpointId) {
        if (!parts.Runtime) {
            return {.InitTime = manager.GetInitTimeParameters(endpointId)};
        }
        if (!parts.Init) {
            return {.RunTime = manager.GetRunTimeParameters(endpointId)};
        }
        auto both = manager.GetParameters(endpointId);
        return {std::move(both.InitTime), std::move(both.RunTime)};
    }

    Images Main() const { return {MainImage(InitTime), MainImage(RunTime)}; }
    Images Quorm() const { return {QuormImage(InitTime), QuormImage(RunTime)}; }
};

struct PropertyStoreManager::OmbraRecords {
    RendererRecords Falo;
    /// Holds nothing on a console.
    RendererRecords Tumi;
    std::optional<TuningParams<FALO::VolaroProfile::RunTimeParams>> VolaroProfile;

    /// The main records first, then a monitor's low-latency ones.
    void LogFetched(bool isMonitor) const {
        LogRecord("faloInitParams", MainOf(Falo.InitTime));
        LogRecord("tumiInitParams", MainOf(Tumi.InitTime));
        LogRecord("faloRuntimeParams", MainOf(Falo.RunTime));
        LogRecord("tumiRuntimeParams", MainOf(Tumi.RunTime));
        if (isMonitor) {
            LogRecord("vorta faloQuormInitParams", QuormOf(Falo.InitTime));
            LogRecord("vorta tumiQuormInitParams", QuormOf(Tumi.InitTime));
            LogRecord("vorta faloQuormRuntimeParams", QuormOf(Falo.RunTime));
            LogRecord("vorta tumiQuormRuntimeParams", QuormOf(Tumi.RunTime));
        }
    }
};

struct PropertyStoreManager::ZorpKeys {
    explicit ZorpKeys(bool isMonitor)
        : Falo(isMonitor ? ZorpCodec::VORTA_FALO : ZorpCodec::FALO),
          Tumi(isMonitor ? ZorpCodec::VORTA_TUMI : ZorpCodec::TUMI),
          IsMonitor(isMonitor) {}

    ZorpCodec Falo;
    ZorpCodec Tumi;
    bool IsMonitor;
};

PropertyStoreManager::PropertyStoreManager(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                                           std::shared_ptr<IPropertyStoreProxyProvider> propertyStoreProxyProvider,
                                           std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
                                           std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> monitorTuningLookup)
    : _basicSystemInfo(std::move(basicSystemInfo)),
      _propertyStoreProxyProvider(std::move(propertyStoreProxyProvider)),
      _audioEndpointManager(std::move(audioEndpointManager)),
      _monitorTuningLookup(std::move(monitorTuningLookup)),
      _writeParamsSemaphore(
          Platform::Current().Semaphores->Open(_basicSystemInfo->PackageFamilyName() + "_PropertyStores")) {}

void PropertyStoreManager::WriteOmbraInitParametersForAllEndpoints() {
    static constexpr OmbraWrite WRITE{
        .Parts = {.Init = true},
        .TumiSkipped = "init parameters",
        .BeforeWrittenName = ", ",
    };
    Log::Debug("Writing init parameters for OMBRA to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeOmbraForEach(WRITE, _endpointsWithActiveFirst()); });
}

void PropertyStoreManager::WriteOmbraInitParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) {
    static constexpr OmbraWrite WRITE{
        .Parts = {.Init = true},
        .YieldsToDriver = false,
        .WritesProfile = false,
        .KeysHeading = "WriteOmbraInitParametersForEndpoint",
        .BeforeWrittenId = std::nullopt,
    };
    const auto endpoint = _givenOrActive(std::move(audioEndpoint));
    if (!endpoint) {
        return;
    }
    Log::Debug("Writing init parameters for OMBRA to Property Store for one endpoint: {}", endpoint->FriendlyName());
    Log::Debug("Trying to write init parameters for OMBRA to Property Store for {}", endpoint->Id());
    _guarded(endpoint->Id(), [&] {
        const auto proxy = _propertyStoreProxyProvider->GetProxy(endpoint->Id());
        if (const auto obstacle = ObstacleOf(proxy)) {
            Track::Warning("Error when writing parameters to ZorP Property Store. Proxy for {} {}", endpoint->Id(),
                           *obstacle);
        } else {
            _writeOmbra(WRITE, *endpoint, *proxy, _fetchOmbra(WRITE, *endpoint));
        }
    });
}

void PropertyStoreManager::WriteOmbraRuntimeParametersForAllEndpoints() {
    static constexpr OmbraWrite WRITE{
        .Parts = {.Runtime = true},
        .TakesCachedKeys = true,
        .TumiSkipped = "runtime parameters",
        .KeysHeading = "WriteOmbraRuntimeParametersForAllEndpoints",
        .BeforeWrittenName = ", ",
    };
    Log::Debug("Writing runtime parameters for OMBRA to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeOmbraForEach(WRITE, _endpointsWithActiveFirst()); });
}

void PropertyStoreManager::WriteAllOmbraParametersForAllEndpoints() {
    static constexpr OmbraWrite WRITE{
        .Parts = {.Init = true, .Runtime = true},
        .KeysHeading = "WriteAllOmbraParametersForAllEndpoints",
    };
    Log::Debug("Writing init and runtime parameters for OMBRA to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeOmbraForEach(WRITE, _audioEndpointManager->GetAudioEndpointsAsync()); });
}

void PropertyStoreManager::WriteAllOmbraParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) {
    static constexpr OmbraWrite WRITE{
        .Parts = {.Init = true, .Runtime = true},
        .KeysHeading = "WriteAllOmbraParametersForEndpoint",
        .BeforeKeysName = " ",
        .BeforeWrittenId = "",
    };
    const auto endpoint = _givenOrActive(std::move(audioEndpoint));
    if (!endpoint) {
        return;
    }
    Log::Debug("Trying to write init and runtime parameters for OMBRA to Property Store for {}", endpoint->Id());
    _guarded(endpoint->Id(), [&] {
        const auto proxy = _propertyStoreProxyProvider->GetProxy(endpoint->Id());
        if (const auto obstacle = ObstacleOf(proxy)) {
            Log::Warning("Proxy for {} {}", endpoint->Id(), *obstacle);
        } else {
            _writeOmbra(WRITE, *endpoint, *proxy, _fetchOmbra(WRITE, *endpoint));
        }
    });
}

void PropertyStoreManager::WriteKiroInitParametersForAllEndpoints() {
    Log::Debug("Writing init parameters for KIRO to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeKiroForAll({.Init = true}); });
}

void PropertyStoreManager::WriteKiroRuntimeParametersForAllEndpoints() {
    Log::Debug("Writing runtime parameters for KIRO to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeKiroForAll({.Runtime = true}); });
}

void PropertyStoreManager::WriteAllKiroParametersForAllEndpoints() {
    Log::Debug("Writing init and runtime parameters for KIRO to Property Store for all endpoints");
    _guarded(std::nullopt, [&] { _writeKiroForAll({.Init = true, .Runtime = true}); });
}

void PropertyStoreManager::WriteAllKiroParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) {
    const std::string name = audioEndpoint ? audioEndpoint->FriendlyName() : "default endpoint";
    Log::Debug("Trying to write init and runtime parameters for KIRO to Property Store for {}", name);
    _guarded(name, [&] {
        const auto proxy = audioEndpoint ? _propertyStoreProxyProvider->GetProxy(audioEndpoint->Id())
                                         : _propertyStoreProxyProvider->GetDefaultProxy();
        if (const auto obstacle = ObstacleOf(proxy)) {
            Log::Warning("Proxy for {} {}", name, *obstacle);
        } else {
            _writeAllParams(*proxy, ZorpCodec::GRESK, _fetchKiro({.Init = true, .Runtime = true}));
            Log::Information("Init and runtime parameters for KIRO written to Property Store for {}", name);
        }
    });
}

void PropertyStoreManager::_guarded(std::optional<std::string_view> target, FunctionRef<void()> write, CallSite site) {
    try {
        const std::lock_guard permit(*_writeParamsSemaphore);
        write();
    } catch (const std::exception& failure) {
        Track::Warning({failure, site}, "Error when writing parameters to ZorP Property Store{}{}",
                       target ? " for " : "", target);
    }
}

std::shared_ptr<IAudioEndpoint> PropertyStoreManager::_givenOrActive(std::shared_ptr<IAudioEndpoint> endpoint) const {
    if (!endpoint) {
        endpoint = _audioEndpointManager->GetActiveAudioEndpointAsync();
    }
    if (!endpoint) {
        Log::Warning("No active endpoint to write parameters for OMBRA to Property Store for");
    }
    return endpoint;
}

PropertyStoreManager::Endpoints PropertyStoreManager::_endpointsWithActiveFirst() const {
    auto endpoints = _audioEndpointManager->GetAudioEndpointsAsync();
    if (auto active = _audioEndpointManager->GetActiveAudioEndpointAsync()) {
        if (const auto listed = std::ranges::find(endpoints, active->Id(), &IAudioEndpoint::Id);
            listed != endpoints.end()) {
            endpoints.erase(listed);
        }
        endpoints.insert(endpoints.begin(), std::move(active));
    }
    return endpoints;
}

void PropertyStoreManager::_writeOmbraForEach(const OmbraWrite& write, const Endpoints& endpoints) {
    for (const auto& endpoint : endpoints) {
        const auto records = _fetchOmbra(write, *endpoint);
        if (const auto proxy = _propertyStoreProxyProvider->GetProxy(endpoint->Id()); !ObstacleOf(proxy)) {
            _writeOmbra(write, *endpoint, *proxy, records);
        }
    }
}

PropertyStoreManager::OmbraRecords PropertyStoreManager::_fetchOmbra(const OmbraWrite& write,
                                                                     const IAudioEndpoint& endpoint) {
    auto& falo = Resolved(_faloConfigurationManager);
    OmbraRecords records{.Falo = RendererRecords::Fetch(falo, write.Parts, endpoint.Id())};
    if (write.WritesProfile) {
        records.VolaroProfile =
            Wrap(FALO::VolaroProfile::RunTimeParams{.VolaroProfile = falo.MapVolaroProfileForZORP()});
    }
    if (_shouldWriteTumiParameters()) {
        records.Tumi = RendererRecords::Fetch(Resolved(_tumiConfigurationManager), write.Parts, endpoint.Id());
    } else {
        Log::Debug("Writing TUMI {} for OMBRA to Property Store skipped", write.TumiSkipped);
    }
    return records;
}

void PropertyStoreManager::_writeOmbra(const OmbraWrite& write, const IAudioEndpoint& endpoint,
                                       IPropertyStoreProxy& proxy, const OmbraRecords& records) {
    const auto keys = write.TakesCachedKeys ? _getZorpKeysCache(endpoint.Id()) : _getZorpKeys(endpoint.Id());
    if (write.KeysHeading) {
        Log::Debug("{} faloKey:{}, tumiKey:{} isMonitor:{} audioendpoint{}{}", *write.KeysHeading, keys.Falo, keys.Tumi,
                   keys.IsMonitor, write.BeforeKeysName, endpoint.Name());
    }

    if (keys.IsMonitor || !write.YieldsToDriver ||
        !Resolved(_tumiConfigurationManager).endpointManagedByQex(endpoint)) {
        _writeRenderers(write, endpoint, proxy, records, keys);
    }

    records.LogFetched(keys.IsMonitor);

    if (records.VolaroProfile) {
        proxy.SetVolaroProfile(records.VolaroProfile->Serialize());
    }
}

void PropertyStoreManager::_writeRenderers(const OmbraWrite& write, const IAudioEndpoint& endpoint,
                                           IPropertyStoreProxy& proxy, const OmbraRecords& records,
                                           const ZorpKeys& keys) const {
    const auto logWritten = [&](std::string_view family) {
        if (write.BeforeWrittenId) {
            Log::Information("{} parameters for {} written to Property Store for {}{}{}{}", write.Parts.Name(), family,
                             *write.BeforeWrittenId, endpoint.Id(), write.BeforeWrittenName, endpoint.Name());
        }
    };

    _writeAllParams(proxy, keys.Tumi, records.Tumi.Main());
    _writeAllParams(proxy, keys.Falo, records.Falo.Main());
    logWritten("OMBRA");

    if (keys.IsMonitor) {
        _writeAllParams(proxy, ZorpCodec::VORTA_TUMI_QUORM, records.Tumi.Quorm());
        _writeAllParams(proxy, ZorpCodec::VORTA_FALO_QUORM, records.Falo.Quorm());
        logWritten("VORTA");
    }
}

PropertyStoreManager::ZorpKeys PropertyStoreManager::_getZorpKeys(const std::string& endpointId) const {
    return ZorpKeys(_monitorTuningLookup->GetMonitorTuningAsync(endpointId).HasTuning);
}

PropertyStoreManager::ZorpKeys PropertyStoreManager::_getZorpKeysCache(const std::string& endpointId) const {
    return ZorpKeys(_monitorTuningLookup->IsKnownMonitorEndpoint(endpointId));
}

bool PropertyStoreManager::_shouldWriteTumiParameters() const {
    return !_basicSystemInfo->IsXbox();
}

void PropertyStoreManager::_writeKiroForAll(const Parts& parts) {
    const auto proxies = _propertyStoreProxyProvider->GetAllProxies();
    if (proxies.empty()) {
        Log::Debug("No Property Store supporting endpoints to write parameters for");
        return;
    }

    const auto images = _fetchKiro(parts);
    for (const auto& proxy : proxies) {
        _writeAllParams(*proxy, ZorpCodec::GRESK, images);
    }
    Log::Information("{} parameters for KIRO written to Property Store for all endpoints", parts.Name());
}

PropertyStoreManager::Images PropertyStoreManager::_fetchKiro(const Parts& parts) {
    auto& gresk = Resolved(_greskConfigurationManager);
    return {parts.Init ? std::optional(gresk.GetSerializedInitTimeParameters()) : std::nullopt,
            parts.Runtime ? std::optional(gresk.GetSerializedRunTimeParameters()) : std::nullopt};
}

void PropertyStoreManager::_writeAllParams(IPropertyStoreProxy& proxy, ZorpCodec codec, Images images) const {
    std::vector<std::unique_ptr<Platform::ZorpComponent::IParamsObject>> objects;
    if (images.Init) {
        objects.push_back(proxy.CreateInitObject(std::move(*images.Init)));
    }
    if (images.Runtime) {
        objects.push_back(proxy.CreateRuntimeObject(std::move(*images.Runtime)));
    }
    if (!objects.empty()) {
        proxy.SetParamsObjects(codec, _basicSystemInfo->IsXbox(), objects);
    }
}

} // namespace Orvex::Common::AudioConfiguration
