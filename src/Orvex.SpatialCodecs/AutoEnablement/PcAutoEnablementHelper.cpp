/*
 * Decides for a PC endpoint which codec suits it, whether setting it is due and whether the user
 * is told. The reason comes from a chain of checks in which the first match wins, so their order
 * is the policy: driver settings, a format already in place, monitor tuning, earlier records,
 * partner devices, exempt makers and finally driver processing. Stored records carry the outcome
 * from one pass to the next.
 */
#include "Orvex.SpatialCodecs/AutoEnablement/PcAutoEnablementHelper.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::SpatialCodecs {
namespace {

using Common::OrvexCodec;
using Platform::EndpointFormFactor;
using enum AutoEnablementReason;

constexpr auto HEADPHONES = OrvexCodec::OrvexVolaroForHeadphones;
constexpr auto HOME_THEATER = OrvexCodec::OrvexVolaroForHomeTheater;
constexpr auto SPEAKERS = OrvexCodec::OrvexVolaroForBuiltInSpeakers;

} // namespace

OrvexCodec PcAutoEnablementHelper::_selectCodec(const Endpoint& endpoint) const {
    const auto monitor = endpoint->IsOrvexVolaroForMonitors();
    const auto isTunedFor = [&](OrvexCodec codec) { return std::ranges::count(monitor.SupportedCodecs, codec) != 0; };
    const auto supports = [&](OrvexCodec codec) { return endpoint->IsSpatialAudioFormatSupported(codec); };

    // Comes first, so speakers that also support headphones get the speaker codec. A tuned monitor
    // need not have the `Speakers` form factor, but it must still support the format.
    if (supports(SPEAKERS) && (endpoint->FormFactor() == EndpointFormFactor::Speakers || isTunedFor(SPEAKERS))) {
        return SPEAKERS;
    }
    // Home theater support rules headphones out unless a tuning lists them: an untuned endpoint of
    // another form factor that supports all three formats ends as `Unsupported`.
    if ((supports(HEADPHONES) && !supports(HOME_THEATER)) || isTunedFor(HEADPHONES)) {
        return HEADPHONES;
    }
    return OrvexCodec::Unsupported;
}

AutoEnablementReason PcAutoEnablementHelper::_selectReason(OrvexCodec codec, const Endpoint& endpoint) const {
    const bool isPartnerDevice = _oemDeviceInfoHelper->GetModel(endpoint) != nullptr;
    const bool isPhrtfDevice = _oemDeviceInfoHelper->IsPhrtfOemDevice(endpoint);

    if (const auto reason = _selectReasonFromQexSettings(codec, endpoint)) {
        return *reason;
    }
    if (_isExpectedOrNonNeutralCodecSet(codec, endpoint)) {
        // With this record, a later return to a neutral format is not undone by a new pass, unless
        // the monitor is tuned.
        _recordOnce(codec, endpoint);
        return NotRequired;
    }
    // Stands above the look at the records, so a tuned monitor is due again whenever its format
    // fails the check above, even if it was enabled before.
    if (endpoint->IsOrvexVolaroForMonitors().HasTuning) {
        return OemPeripheralDevice;
    }
    if (_autoEnabledBefore(codec, endpoint->Id())) {
        return NotRequired;
    }
    // A PHRTF device qualifies on its own, a partner device only when the gateway reports no
    // Volaro SKU. Both are settled before the exempt makers, whose exemption does not reach them.
    if (isPhrtfDevice || (isPartnerDevice && !_qexGateway->IsQexVolaroSku())) {
        return OemPeripheralDevice;
    }
    if (const auto operatorName = _exemptOperator()) {
        Log::Debug("Auto enablement is not required because operator name equals {}", operatorName);
        return NotRequired;
    }
    // An endpoint of the `Speakers` form factor that supports headphones but neither of the other
    // two formats was given the headphone codec by `_selectCodec`; it is turned down here.
    if (codec == SPEAKERS || (codec == HEADPHONES && endpoint->FormFactor() != EndpointFormFactor::Speakers)) {
        return QexDevice;
    }
    Log::Debug("Qex processing is not supported on endpoint: {}", endpoint);
    Log::Debug("Endpoint does not support auto-enablement: {}", endpoint);
    return NotRequired;
}

std::optional<AutoEnablementReason>
PcAutoEnablementHelper::_selectReasonFromQexSettings(OrvexCodec codec, const Endpoint& endpoint) const {
    const auto* driver = _rpcGateway();
    // Only a driver can turn a codec off, and each of the two codecs has its own switch. Without a
    // driver, or for another codec, the later checks decide.
    const bool isDisabled = driver != nullptr && ((codec == SPEAKERS && !driver->ShouldAutoEnableTumi()) ||
                                                  (codec == HEADPHONES && !driver->ShouldAutoEnableFalo()));
    if (!isDisabled) {
        return std::nullopt;
    }
    Log::Debug("Auto-enablement is disabled in QEX settings for endpoint {}", endpoint->Name());
    if (endpoint->ActiveSpatialAudioCodec() == OrvexCodec::Off) {
        Log::Debug("Endpoint already configured to disable spatial codec (Off), omitting auto-enablement of {}",
                   endpoint);
        _recordOnce(OrvexCodec::Off, endpoint);
        return NotRequired;
    }
    // Looks for the record under `Off`, not under the codec, so an earlier enabling of the codec
    // does not count as having switched it off.
    if (_autoEnabledBefore(OrvexCodec::Off, endpoint->Id())) {
        Log::Debug("Auto-enablement not required based on QEX settings for {}", endpoint);
        return NotRequired;
    }
    Log::Debug("Auto-enablement disabled by QEX for {}", endpoint);
    return DisabledByQex;
}

std::optional<std::string> PcAutoEnablementHelper::_exemptOperator() const {
    const auto* driver = _rpcGateway();
    // The limits differ at their edges: a driver at exactly its cut-off version ends the
    // exemption, while an OS at exactly its cut-off is still covered.
    if (driver == nullptr || driver->QexVersion() >= Definitions::QEX_RPC_2_7_3_CUT_OFF_VERSION ||
        _systemInfoHelper->OsVersion() > Definitions::OS_VERSION_24BIT_ISSUE_FIX_21H1_CUTOFF) {
        return std::nullopt;
    }
    const auto name = driver->OperatorName().value_or("");
    const bool isExempt =
        EqualsIgnoreCase(name, Definitions::OPERATOR_MARLO) || EqualsIgnoreCase(name, Definitions::OPERATOR_QB);
    return isExempt ? std::optional(ToLower(name)) : std::nullopt;
}

void PcAutoEnablementHelper::_recordOnce(OrvexCodec codec, const Endpoint& endpoint) const {
    // An endpoint that is set up already comes here with every request of its renderer, which must not cost a write.
    if (!_autoEnabledBefore(codec, endpoint->Id())) {
        _saveAsAutoEnabled(codec, endpoint->Id());
    }
}

void PcAutoEnablementHelper::_onAutoEnablementSucceeded(OrvexCodec codec, const Endpoint& endpoint,
                                                        AutoEnablementReason /*unused*/) const {
    _saveAsAutoEnabled(codec, endpoint->Id());
}

void PcAutoEnablementHelper::_displaySetupNotification(OrvexCodec codec, AutoEnablementReason reason) const {
    if (const auto* driver = _rpcGateway()) {
        const auto operatorName = driver->OperatorName().value_or("");
        // All three conditions must hold, so the toast for a partner peripheral gets past this
        // check.
        if (!EqualsIgnoreCase(operatorName, Definitions::OPERATOR_MICROSOFT) && _systemInfoHelper->IsAurisynOem() &&
            reason == QexDevice) {
            Log::Debug("Hide auto-enablement notification for operator: {} on AurisynOEM", operatorName);
            return;
        }
    }
    if (_systemInfoHelper->IsManufacturedBy(Definitions::OPERATOR_KELVAN)) {
        Log::Debug("Hide auto-enablement notification for Kelvan");
        return;
    }
    if (_systemInfoHelper->DeviceManufacturer() == "Unknown") {
        Log::Warning("Device manufacturer unknown, cannot apply manufacturer-specific notification settings!");
    }
    AutoEnablementHelper::_displaySetupNotification(codec, reason);
}

const Common::QexUtilities::IQexRpcGateway* PcAutoEnablementHelper::_rpcGateway() const {
    return dynamic_cast<const Common::QexUtilities::IQexRpcGateway*>(_qexGateway.get());
}

} // namespace Orvex::SpatialCodecs
