#include "Orvex.Common/AudioConfiguration/Managers/JuvConfigurationManager.h"

#include "Orvex.Common/AudioConfiguration/Adjustments/ExternalSpeakersAdjustment.h"
#include "Orvex.Common/AudioConfiguration/Adjustments/HeadphoneTuningAdjustments.h"
#include "Orvex.Common/AudioConfiguration/Adjustments/ProfileAdjustments.h"
#include "Orvex.Common/AudioConfiguration/Adjustments/QexAdjustments.h"
#include "Orvex.Common/AudioConfiguration/Adjustments/TestParametersAdjustment.h"
#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "base/Json.h"

namespace Orvex::Common::AudioConfiguration {

using VolaroForMonitors::MonitorTuningCapability;
namespace TuningFile = VolaroForMonitors::TuningFile;

namespace {

/// Runs the adjustments in the given order. True when any of them applied.
template <class Record, class... Adjustments>
bool Adjust(TuningParams<Record>& parameters, Adjustments... adjustments) {
    ((adjustments.Init(), parameters.ApplyAdjustment(adjustments)), ...);
    return (adjustments.CanBeApplied() || ...);
}

template <class Record>
void SaveTestRecord(Storage::ILocalAppStorage& storage, const Record& record) {
    const auto key = TestParametersAdjustment::GetTestProfileStorageKey<Record>();
    if (!storage.StoreSetting(Storage::StorageType::Common, key, SerializeJson(record))) {
        throw IOException(Format("Could not store test parameters under key {}", key));
    }
}

const TuningFile::TuningCp& MainRecords(const TuningFile::Profile& tuning) {
    return Require(tuning.TuningCp, "The renderer section of the monitor's tuning");
}

const TuningFile::TuningQuorm& QuormRecords(const TuningFile::Profile& tuning) {
    return Require(tuning.TuningQuorm, "The low-latency section of the monitor's tuning");
}

} // namespace

JuvConfigurationManager::JuvConfigurationManager(
    std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::shared_ptr<IProfileManager> profileManager,
    std::shared_ptr<Storage::ILocalAppStorage> storage, std::shared_ptr<QexUtilities::IQexGateway> qexGateway,
    std::shared_ptr<IAudioEndpointManager> audioEndpointManager, std::shared_ptr<Phrtf::IPhrtfProvider> phrtfProvider,
    std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> monitorTuningLookup)
    : _rpcGateway(std::dynamic_pointer_cast<QexUtilities::IQexRpcGateway>(qexGateway)),
      _systemInfoHelper(std::move(systemInfoHelper)),
      _profileManager(std::move(profileManager)),
      _storage(std::move(storage)),
      _qexGateway(std::move(qexGateway)),
      _audioEndpointManager(std::move(audioEndpointManager)),
      _phrtfProvider(std::move(phrtfProvider)),
      _monitorTuningLookup(std::move(monitorTuningLookup)) {}

InitTimePair JuvConfigurationManager::GetInitTimeParameters(std::optional<std::string_view> endpointId,
                                                            const std::optional<ProfileParameters>& profile) {
    const auto type = _givenOrCurrent(profile).Type;
    if (_canReturnMonitorTuning()) {
        if (const auto capability = _monitorTuningLookup->GetMonitorTuningAsync(endpointId); capability.HasTuning) {
            const auto& tuning = GetTunigParams(capability, type);
            return {Wrap(MainRecords(tuning).InitTimeParams), Wrap(QuormRecords(tuning).InitTimeParams)};
        }
    }
    return {_buildInitTimeParams(type), std::nullopt};
}

RunTimePair JuvConfigurationManager::GetRunTimeParameters(std::optional<std::string_view> endpointId,
                                                          const std::optional<ProfileParameters>& profile) {
    const auto current = _givenOrCurrent(profile);
    const auto capability = _monitorTuningLookup->GetMonitorTuningAsync(endpointId);
    if (capability.HasTuning && _canReturnMonitorTuning()) {
        return _buildMonitorRunTimeParams(current, GetTunigParams(capability, current.Type));
    }
    return {_buildRunTimeParams(current, capability.HasTuning), std::nullopt};
}

JuvParameterPairs JuvConfigurationManager::GetParameters(std::optional<std::string_view> endpointId,
                                                         const std::optional<ProfileParameters>& profile) {
    const std::optional current = _givenOrCurrent(profile);
    return {GetInitTimeParameters(endpointId, current), GetRunTimeParameters(endpointId, current)};
}

void JuvConfigurationManager::SaveTestParameters(const FALO::InitTimeParams& parameters) {
    SaveTestRecord(*_storage, parameters);
}

void JuvConfigurationManager::SaveTestParameters(const FALO::RunTimeParams& parameters) {
    SaveTestRecord(*_storage, parameters);
}

FALO::VolaroProfile::VolaroProfile JuvConfigurationManager::MapVolaroProfileForZORP() {
    const auto type = _givenOrCurrent(std::nullopt).Type;
    if (const auto mapped = ProfileTypeHelper::MappedProfileTypeToVolaroProfile(type)) {
        return *mapped;
    }
    throw KeyNotFoundException(Format("The renderers have no {} profile", type));
}

const TuningFile::Profile& JuvConfigurationManager::GetTunigParams(const MonitorTuningCapability& capability,
                                                                   ProfileType type) const {
    const auto& profiles = _getTuningSection(capability).Profiles;
    const auto found = profiles.find(type);
    if (found == profiles.end()) {
        throw KeyNotFoundException(Format("The monitor's tuning has no {} profile", type));
    }
    return found->second;
}

bool JuvConfigurationManager::_canReturnMonitorTuning() const {
    return IsMonitorTuningApplicable() && _systemInfoHelper->IsAurisynOem();
}

ProfileParameters JuvConfigurationManager::_givenOrCurrent(const std::optional<ProfileParameters>& profile) const {
    // Also a monitor's tuning is chosen by profile, so no record can do without the default one.
    const auto found = profile ? profile : _profileManager->GetProfile(false);
    return Require(found, "The current profile");
}

TuningParams<FALO::InitTimeParams> JuvConfigurationManager::_buildInitTimeParams(ProfileType type) const {
    auto parameters = Wrap(_getBaseInitTimeParams(type));
    if (Adjust(parameters, TestParametersAdjustment(*_profileManager, *_storage))) {
        return parameters;
    }

    Adjust(parameters,                                    //
           QexMediaIntelligenceAdjustment(*_qexGateway),  //
           QexRpcParametersAdjustment(_rpcGateway.get()), //
           PhrtfAdjustment(*_phrtfProvider),              //
           MarvuAdjustment(),                             //
           PhrtfOemAdjustment(*_phrtfProvider));
    return parameters;
}

TuningParams<FALO::RunTimeParams> JuvConfigurationManager::_buildRunTimeParams(const ProfileParameters& profile,
                                                                               bool isTunedMonitor) const {
    auto parameters = Wrap(_getBaseRunTimeParams(profile.Type));
    if (Adjust(parameters, TestParametersAdjustment(*_profileManager, *_storage))) {
        return parameters;
    }

    Adjust(parameters, QexRpcParametersAdjustment(_rpcGateway.get()), ProfileParametersAdjustment(profile));
    if (isTunedMonitor) {
        Adjust(parameters, SkipVirtualizationAdjustment(profile));
    } else {
        Adjust(parameters, StereoBypassAdjustment(*_qexGateway),
               ExternalSpeakersAdjustment(*_systemInfoHelper, *_audioEndpointManager, *_qexGateway));
    }
    return parameters;
}

RunTimePair JuvConfigurationManager::_buildMonitorRunTimeParams(const ProfileParameters& profile,
                                                                const TuningFile::Profile& tuning) const {
    const auto activeEndpoint = _audioEndpointManager->GetActiveAudioEndpointAsync();
    const auto codec = activeEndpoint ? activeEndpoint->ActiveSpatialAudioCodec() : OrvexCodec::Off;

    auto parameters = Wrap(MainRecords(tuning).RunTimeParams);
    Adjust(parameters, VolaroForMonitorsAdjustment(profile, &tuning, codec), SkipVirtualizationAdjustment(profile));
    return {std::move(parameters), Wrap(QuormRecords(tuning).RunTimeParams)};
}

} // namespace Orvex::Common::AudioConfiguration
