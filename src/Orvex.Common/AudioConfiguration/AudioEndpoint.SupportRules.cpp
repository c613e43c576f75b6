// Which spatial codecs may be configured on an endpoint of a PC. In each rule the first test that applies decides.

#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "base/Text.h"

#include <re2/re2.h>

#include <algorithm>

namespace Orvex::Common::AudioConfiguration {
namespace {

using QexUtilities::AudioDirectorMode;
using QexUtilities::IQexGateway;
using QexUtilities::IQexRpcGateway;
using VolaroForMonitors::MonitorTuningCapability;

std::shared_ptr<IQexGateway> Gateway() {
    return DependencyManager::Resolve<IQexGateway>();
}

/// Null unless the gateway is one to a driver that is there.
std::shared_ptr<IQexRpcGateway> RpcGateway() {
    return std::dynamic_pointer_cast<IQexRpcGateway>(DependencyManager::TryResolve<IQexGateway>());
}

AudioDirectorMode CurrentAudioDirectorMode() {
    const auto gateway = RpcGateway();
    return gateway && !gateway->IsConnectionClosed() ? gateway->AudioDirectorMode() : AudioDirectorMode::Undefined;
}

bool HasDriverOfAtLeast(Platform::PackageVersion version) {
    const auto gateway = RpcGateway();
    return gateway && gateway->QexVersion() >= version;
}

bool Tunes(const MonitorTuningCapability& capability, OrvexCodec codec) {
    return std::ranges::count(capability.SupportedCodecs, codec) > 0;
}

bool IsAggregatedSoundWireSpeaker(const std::string& hardwareId) {
    static const RE2& pattern = *new RE2("(?i)" + std::string(Definitions::SOUNDWIRE_SPEAKER_REGEX));
    return RE2::PartialMatch(hardwareId, pattern);
}

std::string_view NotUnless(bool condition) {
    return condition ? "" : "not ";
}

} // namespace

bool AudioEndpoint::IsSpatialAudioFormatSupported(OrvexCodec codec) const {
    Log::Verbose("Detecting {} support on endpoint: {}", codec, Id());
    bool isSupported = false;
    switch (codec) {
        case OrvexCodec::HalvicDecoder: return true;
        case OrvexCodec::OrvexVolaroForHeadphones: isSupported = _supportsFaloCodec(); break;
        case OrvexCodec::OrvexVolaroForHomeTheater: isSupported = _supportsGreskCodec(); break;
        case OrvexCodec::OrvexVolaroForBuiltInSpeakers: isSupported = _supportsTumiCodec(); break;
        default: break;
    }
    Log::Verbose("Endpoint does {}support {}", NotUnless(isSupported), codec);
    return isSupported;
}

bool AudioEndpoint::IsConfigured(OrvexCodec codec) const {
    return IsSpatialAudioFormatSupported(codec) && ActiveSpatialAudioCodec() == codec;
}

bool AudioEndpoint::IsBuiltInSpeakersEndpoint() const {
    const bool isClaimed = _isBuiltIn();
    const bool isTumiSupported = Gateway()->IsTumiSupported();
    return isClaimed && isTumiSupported && FormFactor() == EndpointFormFactor::Speakers;
}

bool AudioEndpoint::SupportsExternalSpeakerEndpoint() const {
    return _systemInfoHelper->OsVersion() >= Definitions::OS_VERSION_BRIX_SUPPORT_CUTOFF &&
           Gateway()->IsBrixSupported() && (ChannelCount() == 2 || ChannelCount() == 0);
}

MonitorTuningCapability AudioEndpoint::IsOrvexVolaroForMonitors() const {
    return DependencyManager::Resolve<VolaroForMonitors::MonitorTuningLookup>()->GetMonitorTuningAsync(Id());
}

bool AudioEndpoint::_supportsFaloCodec() const {
    if (const auto mode = CurrentAudioDirectorMode(); mode != AudioDirectorMode::Undefined) {
        const bool isHdmi = IsPcHdmiEndpoint();
        const bool isEnabled = mode == AudioDirectorMode::Redirected ||
                               (mode == AudioDirectorMode::MultiStream && (isHdmi || _isHeadphoneFormFactorEndpoint()));
        Log::Debug("Audio Director Mode is configured to '{}', and endpoint's form factor is '{}', "
                   "and endpoint's is {}HDMI endpoint', FALO is {}enabled",
                   mode, FormFactor(), NotUnless(isHdmi), NotUnless(isEnabled));
        return isEnabled;
    }
    if (Gateway()->HasDualEndpoint() && _isBuiltIn()) {
        Log::Debug("Device has dual endpoint,endpoint {} form factor: {}", FriendlyName(), FormFactor());
        return _isHeadphoneFormFactorEndpoint();
    }
    if (const auto monitor = IsOrvexVolaroForMonitors(); _systemInfoHelper->IsAurisynOem() && monitor.HasTuning) {
        Log::Debug("Device do not supports falo for Volaro for monitors");
        return Tunes(monitor, OrvexCodec::OrvexVolaroForHeadphones);
    }
    if (IsAggregatedSoundWireSpeaker(HardwareId())) {
        Log::Debug("HardwareId of endpoint starts with SOUNDWIRE_SPEAKER_REGEX, FaloCodec not supported");
        return false;
    }
    if (HasDriverOfAtLeast(Definitions::QEX_RPC_3_5_0_CUT_OFF_VERSION) && _supportsTumiCodec() &&
        Contains(_systemInfoHelper->DeviceManufacturer(), Definitions::OPERATOR_MICROSOFT)) {
        Log::Debug("Endpoint supports TumiCodec and QexVersion is higher that 3.5.0, FaloCodec not Supported ");
        return false;
    }
    Log::Debug("_supportsFaloCodec returns default true");
    return true;
}

bool AudioEndpoint::_supportsGreskCodec() const {
    return !(_systemInfoHelper->IsArm64() && _systemInfoHelper->IsManufacturedBy(Definitions::OPERATOR_MARLO)) &&
           IsGreskSupported();
}

bool AudioEndpoint::_supportsTumiCodec() const {
    if (_systemInfoHelper->IsAurisynOem()) {
        if (const auto monitor = IsOrvexVolaroForMonitors(); monitor.HasTuning) {
            Log::Debug("Device supports Volaro for monitors");
            return Tunes(monitor, OrvexCodec::OrvexVolaroForBuiltInSpeakers);
        }
    }
    if (Gateway()->HasDualEndpoint()) {
        const auto formFactor = FormFactor();
        Log::Debug("Device has dual endpoint, form factor: {}", formFactor);
        return formFactor == EndpointFormFactor::Speakers;
    }
    return IsBuiltInSpeakersEndpoint();
}

bool AudioEndpoint::_isHeadphoneFormFactorEndpoint() const {
    using enum EndpointFormFactor;
    const auto formFactor = FormFactor();
    return formFactor == Headphones || formFactor == Headset || formFactor == DigitalAudioDisplayDevice;
}

bool AudioEndpoint::_isBuiltIn() const {
    return Gateway()->IsQexProcessingSupported(this);
}

} // namespace Orvex::Common::AudioConfiguration
