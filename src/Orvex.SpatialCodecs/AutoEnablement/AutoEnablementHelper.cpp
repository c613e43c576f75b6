/*
 * Decides whether an audio endpoint is due to have its spatial codec set automatically, and sets
 * it. TryAutoEnable drives the path: _dueEnablement finds the endpoint, picks a codec and a reason
 * and checks the device's support, and _enable then configures the codec with retries, notifies
 * the user and tracks the outcome. Codec choices are cached by endpoint under a mutex, while
 * records in local storage, keyed by codec and endpoint id, tell of earlier enablements.
 */
#include "Orvex.SpatialCodecs/AutoEnablement/AutoEnablementHelper.h"

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Notifications/ToastHelper.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common;
using namespace Common::AudioConfiguration;
using Storage::StorageType;

/// A record counts by its key. Reading its value could only fail, and the store clears a section that it cannot read.
struct AnyValue {
    // Writes nothing, as records are not stored through this type: _saveAsAutoEnabled stores a
    // time.
    void WriteJson(const JsonWriter& /*unused*/) const {}
    void ReadJson(const JsonReader& /*unused*/) {}
};

// Looking up and saving a record both build the key here, so they cannot drift apart. A change of
// the format would leave stored records unfound, and endpoints enabled earlier would look as if
// they never had been.
std::string RecordKey(OrvexCodec codec, std::string_view endpointId) {
    return Format("{}_{}_{}", AutoEnablementHelper::RECORD_KEY_PREFIX, codec, endpointId);
}

} // namespace

AutoEnablementHelper::AutoEnablementHelper(
    std::shared_ptr<Storage::ILocalAppStorage> storage, std::shared_ptr<Calendar::IDateTimeHelper> dateTime,
    std::shared_ptr<ISpatialAudioConfiguration> spatialAudioConfiguration,
    std::shared_ptr<OemPeripheralDevices::IOemDeviceInfoHelper> oemDeviceInfoHelper,
    std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::shared_ptr<QexUtilities::IQexGateway> qexGateway,
    std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
    std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory>
        spatialAudioDeviceConfigurationFactory)
    : _storage(std::move(storage)),
      _oemDeviceInfoHelper(std::move(oemDeviceInfoHelper)),
      _systemInfoHelper(std::move(systemInfoHelper)),
      _qexGateway(std::move(qexGateway)),
      _dateTime(std::move(dateTime)),
      _spatialAudioConfiguration(std::move(spatialAudioConfiguration)),
      _audioEndpointManager(std::move(audioEndpointManager)),
      _spatialAudioDeviceConfigurationFactory(std::move(spatialAudioDeviceConfigurationFactory)) {}

// An endpoint that is not found also gives Unsupported, so the caller cannot tell it from one
// without a suitable codec.
OrvexCodec AutoEnablementHelper::GetAutoEnabledCodecAsync(const std::string& endpointId) {
    const auto endpoint = _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    return endpoint ? _codecFor(endpoint) : OrvexCodec::Unsupported;
}

// The codec is selected without holding the lock, so two threads may both select for the same
// endpoint.
OrvexCodec AutoEnablementHelper::_codecFor(const Endpoint& endpoint) {
    {
        const std::lock_guard lock(_selectedCodecMutex);
        if (const auto entry = _selectedCodecForEndpoint.find(endpoint); entry != _selectedCodecForEndpoint.end()) {
            return entry->second;
        }
    }
    const auto codec = _selectCodec(endpoint);
    const std::lock_guard lock(_selectedCodecMutex);
    // The keys do not keep their endpoints alive. Entries of endpoints that are gone are dropped
    // before an insertion, so that they do not pile up.
    std::erase_if(_selectedCodecForEndpoint, [](const auto& entry) { return entry.first.expired(); });
    // If another thread has stored a codec in the meantime, try_emplace leaves it in place and
    // that one is returned, so both threads give the same answer.
    return _selectedCodecForEndpoint.try_emplace(endpoint, codec).first->second;
}

// A standard exception from any step ends here as a log entry and does not reach the caller. The
// closing debug line is written after a failure too, but not when no enablement was due.
void AutoEnablementHelper::TryAutoEnable(const std::string& endpointId) {
    Log::Information("Trying to auto-enable endpoint: {}", endpointId);
    try {
        const auto enablement = _dueEnablement(endpointId);
        if (!enablement) {
            return;
        }
        _enable(*enablement);
    } catch (const std::exception& failure) {
        Log::Error(failure, "Auto-enablement failed for {}", endpointId);
    }
    Log::Debug("Auto-enablement task completed for {}", endpointId);
}

AutoEnablementHelper::Endpoint AutoEnablementHelper::_findEndpointToEnable(const std::string& endpointId,
                                                                           CallSite site) const {
    // Checked first but acted on last, so a missing endpoint is logged as such even when storage
    // is out of reach as well.
    const bool canAccessStorage = _storage->CanAccessJsonFile(Storage::FileAccess::ReadWrite);
    auto endpoint = _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    if (!endpoint) {
        Log::Warning(site, "Endpoint not found, omitting auto-enablement of {}", endpointId);
        return nullptr;
    }
    Log::Information(site, "Endpoint to auto-enable: {}", endpoint);
    if (!canAccessStorage) {
        // Without its record an enablement would come again and again, whatever the user chooses.
        Log::Warning(site, "Cannot access storage, omitting auto-enablement of {}", endpoint);
        return nullptr;
    }
    return endpoint;
}

// Stops with an empty result at the first check that fails. The codec comes before the reason,
// which is selected for that codec, and the device's spatial audio is queried only once both are
// settled.
std::optional<AutoEnablementHelper::Enablement> AutoEnablementHelper::_dueEnablement(const std::string& endpointId,
                                                                                     CallSite site) {
    const auto endpoint = _findEndpointToEnable(endpointId, site);
    if (!endpoint) {
        return std::nullopt;
    }

    const auto codec = _codecFor(endpoint);
    Log::Debug(site, "Selected auto-enablement codec: {} for {}", codec, endpoint);
    if (codec == OrvexCodec::Unsupported) {
        Log::Warning(site, "Endpoint does not support any Orvex spatial codec: {}", endpoint);
        return std::nullopt;
    }

    const auto reason = _selectReason(codec, endpoint);
    Log::Debug(site, "Reason for auto-enablement: {} for {}", reason, endpoint);
    if (reason == AutoEnablementReason::NotRequired) {
        Log::Information(site, "Auto-enablement not required for endpoint: {}", endpoint);
        return std::nullopt;
    }

    const bool isSupported =
        _spatialAudioDeviceConfigurationFactory->GetForDeviceId(endpoint->Id())->IsSpatialAudioSupported();
    Log::Information(site, " IsSpatialAudioSupported supported: {} on {}", isSupported, endpoint);
    if (!isSupported) {
        Log::Information(site, "Auto-enablement skipped, spatial audio not supported on {}", endpointId);
        return std::nullopt;
    }
    // DisabledByQex does not cancel the enablement but changes its codec. If
    // OrvexVolaroForBuiltInSpeakers was selected, for example, that reason makes the result carry
    // Off, and _enable then configures Off with the same retries.
    return Enablement{endpoint, reason == AutoEnablementReason::DisabledByQex ? OrvexCodec::Off : codec, reason};
}

// The requirement is tracked ahead of the first attempt, so it is on record even if configuring
// throws. The failure handler captures its surroundings by reference and must therefore not be
// called after this method has returned.
void AutoEnablementHelper::_enable(const Enablement& enablement, CallSite site) const {
    _trackRequired(enablement);
    const auto configurator = _spatialAudioConfiguration->GetSpatialAudioFormatConfigurator();
    const bool isEnabled = configurator->ForCodec(enablement.Codec)
                               .Attempts(MAX_ATTEMPTS, ATTEMPT_DELAY_MS)
                               .OnFailure([&](auto& /*unused*/, const auto& status, const auto& details) {
                                   _trackFailed(enablement, status, details);
                               })
                               .Configure(enablement.Target);
    // Leaves out the notification, the success event and _onAutoEnablementSucceeded.
    if (!isEnabled) {
        return;
    }
    // With this reason the codec is Off, so there is no enabled codec to announce.
    if (enablement.Reason != AutoEnablementReason::DisabledByQex) {
        _notifyIfActive(enablement, site);
    }
    _trackSucceeded(enablement, configurator->CurrentAttempt());
    _onAutoEnablementSucceeded(enablement.Codec, enablement.Target, enablement.Reason);
}

// The key holds both codec and endpoint, so a record for one codec does not count for another
// codec on the same endpoint.
bool AutoEnablementHelper::_autoEnabledBefore(OrvexCodec codec, std::string_view endpointId) const {
    return _storage->IsInSettings<AnyValue>(StorageType::Common, RecordKey(codec, endpointId));
}

// The stored time is not read by _autoEnabledBefore, for which the presence of the key is enough.
void AutoEnablementHelper::_saveAsAutoEnabled(OrvexCodec codec, std::string_view endpointId) const {
    _storage->StoreSetting(StorageType::Common, RecordKey(codec, endpointId), _dateTime->Now());
}

// True means that the endpoint is to be left alone. Only a neutral codec that differs from the
// expected one gives false; any other non-neutral codec gives true and so is not overwritten. The
// order of the two checks affects just the log message.
bool AutoEnablementHelper::_isExpectedOrNonNeutralCodecSet(OrvexCodec codec, const Endpoint& endpoint) {
    if (endpoint->ActiveSpatialAudioCodec() == codec) {
        Log::Debug("Device already configured for {}, omitting auto-enablement of {}", codec, endpoint);
        return true;
    }
    if (!endpoint->IsNeutralCodecSet()) {
        Log::Debug("Device configured for non-neutral codec, omitting auto-enablement of {}", endpoint);
        return true;
    }
    return false;
}

// Shows the notification only for the endpoint in use; enabling a codec on another one, or with
// none active, stays silent. Ids are compared, not pointers, so two objects for one endpoint still
// match.
void AutoEnablementHelper::_notifyIfActive(const Enablement& enablement, CallSite site) const {
    const auto active = _audioEndpointManager->GetActiveAudioEndpointAsync();
    if (active && active->Id() == enablement.Target->Id()) {
        Log::Debug(site, "Attempting to display auto-enablement notification for {}", active->Id());
        _displaySetupNotification(enablement.Codec, enablement.Reason);
    }
}

// A failure to show the toast is logged and goes no further, so _enable still tracks the success
// and calls _onAutoEnablementSucceeded.
void AutoEnablementHelper::_displaySetupNotification(OrvexCodec codec, AutoEnablementReason /*unused*/) const {
    try {
        const auto& resources = *Platform::Current().Resources;
        const auto title = resources.GetString("AutoEnablementToastTitle");
        // The pattern comes from the resources and is unknown at compile time, hence fmt::runtime.
        // A malformed one throws when it is formatted, and the handler below catches that.
        const auto text =
            fmt::format(fmt::runtime(resources.GetString("AutoEnablementToastBody")), _friendlyName(codec));
        Notifications::ToastHelper::PopToast(title, text);
        Log::Debug("Succeeded to display auto-enablement notification");
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to display auto-enablement notification");
    }
}

// The codec for built-in speakers is handled first, as its name depends on what the system
// supports.
std::string AutoEnablementHelper::_friendlyName(OrvexCodec codec) const {
    if (codec == OrvexCodec::OrvexVolaroForBuiltInSpeakers) {
        return Platform::Current().Resources->GetString(_systemInfoHelper->IsNewTumiNameSupported()
                                                            ? "CodecFriendlyName_OrvexVolaroForSpeakers"
                                                            : "CodecFriendlyName_OrvexVolaroForBuiltInSpeakers");
    }
    // Falls back to the fixed name table when there is no localized name.
    const auto localized = IdentityHelper::GetLocalizedCodecFriendlyName(codec);
    return localized ? *localized : std::string(IdentityHelper::CodecFriendlyNames.At(codec));
}

void AutoEnablementHelper::_trackRequired(const Enablement& enablement) const {
    const auto& [endpoint, codec, reason] = enablement;
    Log::Debug("Endpoint {} requires auto-enablement, codec: {}, reason: {}", endpoint->Name(), codec, reason);
    // _enable calls this before it configures anything, so the GUID is that of the codec about to
    // be replaced.
    Track::Debug(_eventParameters(enablement, {{"Active codec GUID", endpoint->ActiveSpatialAudioCodecGuid()}}),
                 "[AutoEnablement][{}] Setting codec required", reason);
}

// Called once Configure has succeeded, with the attempt that the configurator had reached by then.
void AutoEnablementHelper::_trackSucceeded(const Enablement& enablement, int attempt) const {
    const auto& [endpoint, codec, reason] = enablement;
    Log::Information("Auto-enabled codec {}, attempt {}, reason: {} on device {}", codec, attempt, reason, endpoint);
    Track::Debug(_eventParameters(enablement, {{"Attempt", std::to_string(attempt)}}),
                 "[AutoEnablement][{}] Setting codec succeeded", reason);
}

// Called from the failure handler in _enable. The GUID is read at that moment, so it can be
// compared with the one tracked before the first attempt.
void AutoEnablementHelper::_trackFailed(const Enablement& enablement, const std::string& status,
                                        const std::string& details) const {
    const auto& [endpoint, codec, reason] = enablement;
    Log::Warning("Failed to auto-enable codec {} on device {}", codec, endpoint);
    const TrackParameters extras{
        {"Status", status},
        {"Status details", details},
        {"Active codec GUID", endpoint->ActiveSpatialAudioCodecGuid()},
    };
    Track::Debug(_eventParameters(enablement, extras), "[AutoEnablement][{}] Setting codec failed", reason);
}

// Puts the parameters common to all three events first and appends the extras as they are, without
// checking for names already present.
TrackParameters AutoEnablementHelper::_eventParameters(const Enablement& enablement,
                                                       const TrackParameters& extras) const {
    TrackParameters parameters{
        {"Codec", EnumName(enablement.Codec)},
        {"Hardware ID", enablement.Target->HardwareId()},
        {"Form Factor", EnumName(enablement.Target->FormFactor())},
    };
    // The QEX details are left out on retail systems.
    if (!_systemInfoHelper->IsRetail()) {
        // The type of the gateway tells whether its version can be reported. For any gateway other
        // than an IQexRpcGateway the version is not asked for and the text stands in for it, while
        // the SKU is queried in both cases.
        const bool isResolved = dynamic_cast<const QexUtilities::IQexRpcGateway*>(_qexGateway.get()) != nullptr;
        parameters.emplace_back("QEX SKU", EnumName(_qexGateway->QexType()));
        parameters.emplace_back("QEX Version", isResolved ? _qexGateway->QexVersion().ToString() : "Not resolved");
    }
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    return parameters;
}

} // namespace Orvex::SpatialCodecs
