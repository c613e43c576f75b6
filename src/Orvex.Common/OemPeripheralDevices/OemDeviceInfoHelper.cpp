/*
 * Finds out which partner product an audio endpoint belongs to, remembers the answers and records
 * a product's first connection. Construction starts a background task that waits for the gamepad
 * list and subscribes to its changes; queries about endpoints block until that task has finished
 * or failed. `GetModel` is the centre: it asks the cache, then the whitelist, and the other
 * endpoint queries build on it. A gamepad that comes or goes empties the cache, because a
 * controller may be what identified an endpoint. The records live in local storage under a key
 * made from the model's id.
 */
#include "Orvex.Common/OemPeripheralDevices/OemDeviceInfoHelper.h"

#include "Orvex.Common/AudioConfiguration/AudioEndpointStub.h"
#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/Utilities/LimitedCapacityCache.h"
#include "base/BindWeak.h"
#include "base/Signal.h"
#include "platform/Clock.h"
#include "platform/Gamepads.h"
#include "platform/Platform.h"
#include "platform/Threading.h"

#include <algorithm>

namespace Orvex::Common::OemPeripheralDevices {
namespace {

using AudioConfiguration::EndpointModelId;
using Storage::StorageType;
using Model = std::shared_ptr<OemDeviceModel>;

// Serves twice: with a model's id it is the key of a record, with a regular expression in its
// place it finds all records.
constexpr std::string_view OEM_STORAGE_KEY = "OemHeadset_{0}";
constexpr std::uint16_t CACHE_CAPACITY = 3;
constexpr int MAX_GAMEPAD_WAITS = 5;
constexpr std::chrono::milliseconds GAMEPAD_WAIT{100};

// The order of the list decides between models that share a product id. Null when none fits.
Model FirstRepresenting(const OemDeviceModels& models, EndpointModelId id) {
    const auto model = std::ranges::find_if(models, [&](const Model& row) { return row->RepresentsDevice(id); });
    return model != models.end() ? *model : nullptr;
}

std::string_view NameOf(const Model& model) {
    return model ? std::string_view(model->DisplayName()) : "null";
}

} // namespace

// Kept apart from the helper so that the background task can hold it alone and the helper can be
// destroyed meanwhile.
class OemDeviceInfoHelper::WatchedCache : public std::enable_shared_from_this<WatchedCache> {
public:
    /// By endpoint id. A null model says that the endpoint is known to be no partner's.
    Utilities::LimitedCapacityCache<Model> Models{CACHE_CAPACITY};
    // Completed on success and on failure alike, as each endpoint query waits for it.
    Signal InitTaskCompletion;
    Event<> GamepadsUpdated;

    void Initialize() {
        try {
            auto& gamepads = *Platform::Current().Gamepads;
            // The platform fills its list some time after a process first asks for it.
            for (int waits = 0; gamepads.Gamepads().empty() && waits < MAX_GAMEPAD_WAITS; ++waits) {
                // At most five waits of 100 ms. The loop ends as soon as one gamepad is listed, so
                // a machine without any takes the full half second.
                Platform::Current().Clock->Delay(GAMEPAD_WAIT);
            }
            // Bound weakly, so that the platform's events, which outlast this object, do not keep
            // it alive.
            const auto handler = BindWeak(weak_from_this(), &WatchedCache::_onGamepadsChanged);
            gamepads.GamepadAdded().Subscribe(handler);
            gamepads.GamepadRemoved().Subscribe(handler);
            // Comes after the subscriptions: queries fill the cache from here on, and a change of
            // gamepads must already be able to empty it.
            InitTaskCompletion.Complete();
        } catch (const std::exception&) {
            GiveUpInitializing();
        }
    }

    /// Queries then go on without the watch, rather than wait for ever.
    void GiveUpInitializing() {
        Log::Warning("Initialization of OemDeviceInfoHelper failed");
        InitTaskCompletion.Complete();
    }

    void ClearCache() {
        Models.Clear();
        Log::Debug("OEM model cache cleared");
    }

private:
    void _onGamepadsChanged(const Platform::Gamepad& /*gamepad*/) {
        // Cleared before the event is raised, so a listener that asks again at once does not get
        // the old answer.
        ClearCache();
        GamepadsUpdated.Raise();
    }
};

OemDeviceInfoHelper::OemDeviceInfoHelper(
    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
    std::shared_ptr<IBasicSystemInfoAggregator> systemInfo, std::shared_ptr<Storage::ILocalAppStorage> storage,
    std::shared_ptr<IOemDeviceWhitelist> oemDeviceWhitelist)
    : _audioEndpointManager(std::move(audioEndpointManager)),
      _systemInfo(std::move(systemInfo)),
      _storage(std::move(storage)),
      _oemDeviceWhitelist(std::move(oemDeviceWhitelist)),
      _modelCache(std::make_shared<WatchedCache>()) {
    try {
        // Captures the shared cache and not `this`, which may be gone before the task has run.
        Platform::Current().ThreadPool->RunInBackground([cache = _modelCache] { cache->Initialize(); });
    } catch (const std::exception&) {
        // The task will not run in this case, so the signal has to be completed here.
        _modelCache->GiveUpInitializing();
    }
}

Model OemDeviceInfoHelper::GetModel(const Endpoint& headset) {
    _modelCache->InitTaskCompletion.Wait();
    // A stub stands for no real device and is answered like a null endpoint, without touching the
    // cache.
    if (!headset || dynamic_cast<const AudioConfiguration::AudioEndpointStub*>(headset.get())) {
        Log::Debug("There is any device model with a given endpoint {}. Returning null", headset);
        return nullptr;
    }
    // Two levels: an empty optional means that nothing is known yet, a null model inside it that
    // the endpoint was looked up and is no partner's.
    if (const auto cached = _modelCache->Models.TryGet(headset->Id())) {
        Log::Verbose("OEM model for device: {} is {} (from cache)", headset->Name(), NameOf(*cached));
        return *cached;
    }
    Log::Verbose("Getting OEM model for device: {} [{}]", headset->Name(), headset->HardwareId());
    auto model = _findModel(*headset);
    // On a console, any answer but a headset depends on the gamepads and not on the endpoint.
    if (!_systemInfo->IsXbox() || (model && model->Type() == PeripheralType::Headset)) {
        // A null model is stored too, which spares the next query the search through both lists
        // and for the parent.
        _modelCache->Models.TryAdd(headset->Id(), model);
    }
    Log::Verbose("OEM model for device: {} is {}", headset->Name(), NameOf(model));
    return model;
}

Model OemDeviceInfoHelper::_findModel(const AudioConfiguration::IAudioEndpoint& headset) const {
    // A headset with its own product id is recognised directly, and wins over any controller.
    if (auto model = FirstRepresenting(_oemDeviceWhitelist->Headsets(), headset.GetModelId())) {
        return model;
    }
    if (_systemInfo->IsXbox()) {
        // The console's answer comes from the connected gamepads and does not look at the
        // endpoint.
        return _findConnectedController();
    }
    // A headset plugged into a controller shows no partner id of its own, but the controller is
    // the endpoint's parent device, whose hardware id names it.
    const auto parentId = _audioEndpointManager->GetParentId(headset);
    return FirstRepresenting(_oemDeviceWhitelist->Controllers(), EndpointModelId::FromHardwareId(parentId));
}

Model OemDeviceInfoHelper::_findConnectedController() const {
    for (const auto& gamepad : Platform::Current().Gamepads->Gamepads()) {
        const auto& raw = gamepad.RawController;
        // A gamepad without a raw controller has no ids to compare.
        if (!raw) {
            continue;
        }
        if (auto model = FirstRepresenting(_oemDeviceWhitelist->Controllers(),
                                           {raw->HardwareVendorId, raw->HardwareProductId})) {
            Log::Debug("OEM controller detected {}", model->DisplayName());
            return model;
        }
    }
    return nullptr;
}

bool OemDeviceInfoHelper::IsOemDevice(const Endpoint& headset) {
    return GetModel(headset) != nullptr;
}

bool OemDeviceInfoHelper::IsPhrtfOemDevice(const Endpoint& headset) {
    // The model's overload accepts null, so an unknown device or a null endpoint is simply false.
    return IsPhrtfOemDevice(GetModel(headset));
}

bool OemDeviceInfoHelper::IsPhrtfOemDevice(const Model& deviceModel) const {
    return deviceModel && deviceModel->IsPhrtf();
}

bool OemDeviceInfoHelper::IsPhrtfOemDeviceActive() {
    return IsPhrtfOemDevice(_audioEndpointManager->GetActiveAudioEndpointAsync());
}

std::vector<OemDeviceInfoHelper::Endpoint> OemDeviceInfoHelper::GetOemDevices() {
    _modelCache->InitTaskCompletion.Wait();
    auto endpoints = _audioEndpointManager->GetAudioEndpointsAsync();
    // Null endpoints and stubs go as well, since `GetModel` has no model for them.
    std::erase_if(endpoints, [this](const Endpoint& endpoint) { return !IsOemDevice(endpoint); });
    return endpoints;
}

OemDeviceModels OemDeviceInfoHelper::GetOemDeviceModels() {
    OemDeviceModels models;
    // Models are compared by pointer. The whitelist hands out the same object for a product each
    // time, so two endpoints of one headset give one entry.
    for (const auto& endpoint : GetOemDevices()) {
        // A controller may have been unplugged since the endpoint was listed.
        if (auto model = GetModel(endpoint); model && std::ranges::find(models, model) == models.end()) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

std::vector<OemDeviceInfoHelper::RecordedModel> OemDeviceInfoHelper::_readRecordedModels() const {
    // Gives `^OemHeadset_\S+$`, which must match the whole key.
    const auto pattern = Format("^{}$", Format(OEM_STORAGE_KEY, R"(\S+)"));
    std::vector<RecordedModel> records;
    for (const auto& [key, value] : _storage->GetEntriesByKeys<bool>(StorageType::Common, pattern)) {
        const auto id = EndpointModelId::TryParse(key);
        if (!id) {
            // A key that holds no readable id is passed over, and does not spoil the other
            // records.
            continue;
        }
        auto model = FirstRepresenting(_oemDeviceWhitelist->Headsets(), *id);
        // Headsets come before controllers, as in `_findModel`. A recorded product that is in
        // neither list is left out.
        model = model ? model : FirstRepresenting(_oemDeviceWhitelist->Controllers(), *id);
        if (model) {
            // Keeps the id read from the key, so a caller gets the very id that was recorded.
            records.push_back({{model, *id}, value});
        }
    }
    return records;
}

OemDeviceModels OemDeviceInfoHelper::GetEverConnectedOemDeviceModels() {
    OemDeviceModels models;
    for (const auto& record : _readRecordedModels()) {
        models.push_back(record.Model.first);
    }
    return models;
}

std::vector<OemDeviceInfoHelper::ModelToReport> OemDeviceInfoHelper::GetOemDeviceToReportModels() {
    std::vector<ModelToReport> models;
    for (const auto& record : _readRecordedModels()) {
        // False is what `ReportDeviceConnected` stores, so a fresh record is listed here until its
        // value becomes true.
        if (!record.Value) {
            models.push_back(record.Model);
        }
    }
    return models;
}

void OemDeviceInfoHelper::ReportDeviceConnected(const std::string& endpointId) {
    const auto endpoint = _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    Log::Debug("New Audio Enpoint detected {}", endpoint);
    const auto model = GetModel(endpoint);
    if (!model) {
        return;
    }
    Log::Debug("OEM device detected {}, {}", model->DisplayName(), model->EndpointModelId());
    // Made from the model's id and not the endpoint's, so a second headset of the same model finds
    // the record of the first.
    const auto key = Format(OEM_STORAGE_KEY, model->EndpointModelId());

    // Covers the check and the store together; otherwise two connections at the same moment could
    // both find no record and both be tracked.
    const std::lock_guard lock(_reportSemaphore);
    try {
        // A report that cannot be recorded would be repeated with every request.
        if (!_storage->CanAccessJsonFile() || _storage->IsInSettings<bool>(StorageType::Common, key)) {
            return;
        }
        const auto parameters = model->GetTelemetryParams(model->EndpointModelId());
        Track::Debug(parameters, "New OEM device activated");
        if (model->Manufacturer() == Manufacturer::Microsoft) {
            Track::Debug(parameters, "New Microsoft headset activated");
        }
        // Stored last: if tracking throws, there is no record and the next connection tries again.
        _storage->StoreSetting(StorageType::Common, key, false);
    } catch (const std::exception& failure) {
        // Failures in tracking and storage end here as a warning. The endpoint lookup and
        // `GetModel` stand before the `try`, so theirs reach the caller.
        Track::Warning(failure, "Cannot send ReportDeviceConnected");
    }
}

void OemDeviceInfoHelper::ClearCache() {
    // Forgets the answers only; the gamepad subscriptions stay, and later queries do not wait
    // again.
    _modelCache->ClearCache();
}

Event<>& OemDeviceInfoHelper::GamepadsUpdated() {
    // The event lives in the cache object, so the reference is good for as long as that object
    // lives.
    return _modelCache->GamepadsUpdated;
}

} // namespace Orvex::Common::OemPeripheralDevices
