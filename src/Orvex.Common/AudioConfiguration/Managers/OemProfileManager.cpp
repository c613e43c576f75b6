#include "Orvex.Common/AudioConfiguration/Managers/OemProfileManager.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/IProfileParametersFactory.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/QexUtilities/IQexExtendedSoundSettings.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexEvents.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {

namespace {

/// A handler that raises the event once its calls have paused, always with the value of its very first call.
std::function<void(const std::any&)> Debounced(std::shared_ptr<Event<std::any>> event,
                                               std::chrono::milliseconds pause) {
    struct State {
        std::once_flag Created;
        std::unique_ptr<Platform::ITimer> Timer;
    };
    return [event = std::move(event), pause, state = std::make_shared<State>()](const std::any& value) {
        std::call_once(state->Created, [&] {
            state->Timer = Platform::Current().Clock->CreateTimer([event, value] { event->Raise(value); });
        });
        state->Timer->Start(pause);
    };
}

bool IsRenderedByDriver(OrvexCodec codec) {
    return codec == OrvexCodec::OrvexVolaroForBuiltInSpeakers || codec == OrvexCodec::OrvexVolaroForHeadphones;
}

} // namespace

OemProfileManager::OemProfileManager(ProfileManagerServices services,
                                     std::shared_ptr<QexUtilities::IQexRpcGateway> rpcGateway)
    : BaseProfileManager(std::move(services)),
      _rpcGateway(std::move(rpcGateway)),
      _onQexProfileParamsChanged(Debounced(_profileConfigUpdated, CALLBACK_DELAY_MS)) {
    auto& events = _rpcGateway->QexEvents();
    auto& managerEvents = _rpcGateway->QexManagerEvents();
    _watch(events.OrvexEnableChanged, events.ActiveProfileChanged, managerEvents.ActiveSubProfileChanged,
           managerEvents.IEQChanged, events.GEQLevelsChanged, events.SurroundVirtualizerEnableChanged,
           events.DialogEnhancerEnableChanged, events.VolumeLevelerEnableChanged, events.DeviceModeChanged,
           managerEvents.SubProfileDirtyChanged);
}

std::vector<ProfileType> OemProfileManager::GetAvailableProfiles() {
    using enum ProfileType;
    std::vector profiles{Dynamic, Game, Movie, Music, Voice, Custom1, Custom2, Custom3};
    if (_rpcGateway->FullDspSupport()) {
        std::erase(profiles, Dynamic);
    }
    return profiles;
}

std::optional<ProfileParameters> OemProfileManager::GetProfile(bool canReturnMonitorTuning) {
    _syncOnFirstLaunch();

    // The driver is read under the lock too, or what it held before a new profile could be stored over that profile.
    const auto lock = _lockProfile();
    auto driverProfile = _readDriverProfile();
    auto profile = _services.Storage->GetProfileParameters();
    bool mustStore = driverProfile && _mergeParams(profile, std::move(*driverProfile));
    if (!profile && !canReturnMonitorTuning) {
        profile = _services.ParametersFactory->DefaultProfileParams();
        mustStore = _mayStoreDefaultProfile();
    }
    if (mustStore) {
        _storeProfile(*profile);
    }
    return profile;
}

void OemProfileManager::SetProfile(const std::optional<ProfileParameters>& parameters) {
    StoreTestModeFlag(false);
    if (!parameters) {
        throw ArgumentNullException("Value cannot be null. (Parameter 'parameters')");
    }
    _storeAndApply(*parameters);

    if (_rendererNeedsRecords()) {
        if (_publishProfile()) {
            Log::Debug("new parameters were written to PropertyStore");
        }
    } else if (!_rpcGateway->OrvexEnable()) {
        _services.SpatialAudioConfiguration->ReportConfigurationChangedAsync(std::nullopt);
    }
}

void OemProfileManager::SetProfileType(const ProfileParameters& profile) {
    if (_isOrvexEnable()) {
        _setQexProfileType(profile);
        Log::Debug("Profile type {} has been set in a QEX gateway", profile.Type);
    } else {
        Log::Debug("OrvexEnable is false - QEX profile type not being set");
    }
}

void OemProfileManager::ResetQexProfile() {
    _services.Storage->ClearPeformanceMode();
    _rpcGateway->ResetActiveProfile();
}

bool OemProfileManager::_storeProfile(const ProfileParameters& profile) {
    _requireStored(_services.Storage->StoreProfileParameters(profile));
    return !profile.IsPerformanceMode || _services.Storage->StorePerformanceMode(*profile.IsPerformanceMode);
}

std::optional<ProfileParameters> OemProfileManager::_getQexProfile() const {
    const auto type = _rpcGateway->ActiveProfile();
    if (type == ProfileType::None) {
        return std::nullopt;
    }

    auto profile = _services.ParametersFactory->DefaultProfileParams(type);
    if (profile.IsCustom()) {
        const auto levels = _rpcGateway->GeqLevels().value_or(std::vector<std::int32_t>());
        profile.CustomEqualizerSettings = Equalizer(levels, {}, _rpcGateway->GeqMaximumRange());
        profile.IsDialogueEnhancerEnabled = false;
        profile.IsVolumeLevelerEnabled = _rpcGateway->VolumeLevelerEnable();
    }
    return profile;
}

void OemProfileManager::_setQexProfileType(const ProfileParameters& profile) {
    if (_rpcGateway->ActiveProfile() != profile.Type) {
        _rpcGateway->SetActiveProfile(profile.Type);
    }
}

void OemProfileManager::_setQexProfile(const ProfileParameters& profile) {
    if (!profile.IsCustom()) {
        return;
    }
    if (profile.IsVolumeLevelerEnabled) {
        _rpcGateway->SetVolumeLevelerEnable(*profile.IsVolumeLevelerEnabled);
    }
    std::vector<std::int32_t> levels;
    if (const auto& equalizer = profile.CustomEqualizerSettings) {
        levels.assign(equalizer->GetJuv20Gains().begin(), equalizer->GetJuv20Gains().end());
    }
    _rpcGateway->SetGeqLevels(levels);
}

void OemProfileManager::_getVolaroParametersFromRpc(const QexUtilities::IQexExtendedSoundSettings& gateway,
                                                    ProfileParameters& profile) {
    using enum ProfileType;
    try {
        if (profile.Type == Game || profile.Type == Movie || profile.Type == Music) {
            profile.IntelligentEqualizerType = gateway.Ieq();
        }
        if (profile.IsCustom()) {
            profile.IsSurroundVirtualizerEnabled = gateway.SurroundVirtualizerEnable();
        }
        if (profile.Type == Game) {
            profile.IsPerformanceMode = profile.IntelligentEqualizerType == IntelligentEqualizerType::Off;
        }
    } catch (const std::exception& failure) {
        Track::Warning({failure}, "Failed to get Volaro parameters from RPC");
    }
}

void OemProfileManager::_setVolaroRpcParameters(QexUtilities::IQexExtendedSoundSettings& gateway,
                                                const ProfileParameters& profile) {
    if (profile.IntelligentEqualizerType) {
        gateway.SetIeq(*profile.IntelligentEqualizerType);
    }
    if (profile.IsCustom() && profile.IsSurroundVirtualizerEnabled) {
        gateway.SetSurroundVirtualizerEnable(*profile.IsSurroundVirtualizerEnabled);
    }
}

bool OemProfileManager::_isOrvexEnable() {
    const auto endpoint = _services.AudioEndpointManager->GetActiveAudioEndpointAsync();
    if (endpoint && IsRenderedByDriver(endpoint->ActiveSpatialAudioCodec()) && !_rpcGateway->OrvexEnable() &&
        _rpcGateway->QexVersion() >= Definitions::QEX_RPC_2_9_0_CUT_OFF_VERSION) {
        _rpcGateway->SetOrvexEnable(true);
        Log::Verbose("OrvexEnable set to true from ProfileManager");
    }
    return _rpcGateway->OrvexEnable();
}

std::optional<ProfileParameters> OemProfileManager::_readDriverProfile() const {
    if (!_rpcGateway->OrvexEnable()) {
        Log::Debug("OrvexEnable is false - not retrieving QEX profile");
        return std::nullopt;
    }

    auto profile = _getQexProfile();
    // The driver has no such switch. Settings that look like performance mode need not have been chosen as it.
    if (profile && profile->IsPerformanceMode == true) {
        profile->IsPerformanceMode = _services.Storage->GetPerformanceMode().value_or(true);
    }
    return profile;
}

bool OemProfileManager::_mergeParams(std::optional<ProfileParameters>& current, ProfileParameters driverProfile) const {
    // The driver knows only the twenty processing gains; the stored equalizer also has the user's ten, and the range.
    if (auto& equalizer = driverProfile.CustomEqualizerSettings; equalizer && current != driverProfile) {
        const auto stored = _services.Storage->GetUserGraphicEqualizerSettings(driverProfile.Type);
        if (stored && stored->GetJuv20Gains() == equalizer->GetJuv20Gains()) {
            equalizer = stored;
        }
    }
    if (current == driverProfile) {
        return false;
    }
    current = std::move(driverProfile);
    return true;
}

void OemProfileManager::_storeAndApply(const ProfileParameters& profile) {
    const auto lock = _lockProfile();
    if (profile.IsCustom() && profile.CustomEqualizerSettings) {
        // A refusal fails the set: the driver keeps only the twenty processing gains, so once it is read back, this
        // copy alone holds the user's ten gains and the range.
        _requireStored(
            _services.Storage->StoreUserGraphicEqualizerSettings(profile.Type, profile.CustomEqualizerSettings));
    }
    _requireStored(_storeProfile(profile));

    SetProfileType(profile);
    if (_isOrvexEnable()) {
        _setQexProfile(profile);
        Log::Debug("Profile {} has been set in a QEX gateway", profile.Type);
    } else {
        Log::Debug("OrvexEnable is false - QEX profile not being set");
    }
}

bool OemProfileManager::_rendererNeedsRecords() const {
    const auto endpoint = _services.AudioEndpointManager->GetActiveAudioEndpointAsync();
    const bool hasTuning = endpoint && _services.MonitorTuningLookup->GetMonitorTuningAsync(endpoint->Id()).HasTuning;
    const bool isPartnerDevice = endpoint && _services.OemDeviceInfoHelper->IsOemDevice(endpoint);
    return isPartnerDevice || _rpcGateway->QexVersion() < Definitions::QEX_RPC_2_9_0_CUT_OFF_VERSION || hasTuning;
}

} // namespace Orvex::Common::AudioConfiguration
