/*
 * Gives auto-enablement its common frame for audio endpoints. The public entry points are final,
 * so a variant shapes a pass only through the protected hooks: one picks a codec, the next turns
 * that codec into a reason, and another keeps note of a success. The services are fixed at
 * construction and shared by passes that may overlap. The remembered codec choices are the only
 * state that changes afterwards, and they have a mutex of their own.
 */
#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/Calendar/IDateTimeHelper.h"
#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.SpatialCodecs/AutoEnablement/AutoEnablementReason.h"
#include "Orvex.SpatialCodecs/AutoEnablement/IAutoEnablementHelper.h"
#include "base/CallSite.h"

#include <map>
#include <memory>
#include <mutex>

namespace Orvex::SpatialCodecs {

/// One pass of auto-enablement, with its records, its toast and its tracking events. What suits an endpoint, and when
/// a pass is due, is for the PC's and the console's variant to say.
///
/// Passes may overlap, and two for one endpoint may both configure it.
class AutoEnablementHelper : public IAutoEnablementHelper {
public:
    static constexpr std::string_view RECORD_KEY_PREFIX = "AutoEnablement";
    static constexpr std::int16_t MAX_ATTEMPTS = 3;
    static constexpr int ATTEMPT_DELAY_MS = 500;

    AutoEnablementHelper(
        std::shared_ptr<Common::Storage::ILocalAppStorage> storage,
        std::shared_ptr<Common::Calendar::IDateTimeHelper> dateTime,
        std::shared_ptr<Common::AudioConfiguration::ISpatialAudioConfiguration> spatialAudioConfiguration,
        std::shared_ptr<Common::OemPeripheralDevices::IOemDeviceInfoHelper> oemDeviceInfoHelper,
        std::shared_ptr<Common::ISystemInfoHelper> systemInfoHelper,
        std::shared_ptr<Common::QexUtilities::IQexGateway> qexGateway,
        std::shared_ptr<Common::AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
        std::shared_ptr<Common::Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory>
            spatialAudioDeviceConfigurationFactory);

    Common::OrvexCodec GetAutoEnabledCodecAsync(const std::string& endpointId) final;
    void TryAutoEnable(const std::string& endpointId) final;

protected:
    using Endpoint = std::shared_ptr<Common::AudioConfiguration::IAudioEndpoint>;
    using OrvexCodec = Common::OrvexCodec;

    // `Unsupported` stands for no suitable codec; the console, for one, answers so for an endpoint
    // that takes the home theater format.
    virtual OrvexCodec _selectCodec(const Endpoint& endpoint) const = 0;
    // Const, yet not without effects: both variants may store a record or clear a flag here when
    // the endpoint already has a fitting or user-chosen format, so calling it merely to look can
    // change later answers.
    virtual AutoEnablementReason _selectReason(OrvexCodec codec, const Endpoint& endpoint) const = 0;
    // Here a variant leaves its mark of success. The PC saves the codec for the endpoint; the
    // console clears its one-time flag instead when the reason is `XboxOneTime`.
    virtual void _onAutoEnablementSucceeded(OrvexCodec codec, const Endpoint& endpoint,
                                            AutoEnablementReason reason) const = 0;
    virtual void _displaySetupNotification(OrvexCodec codec, AutoEnablementReason reason) const;

    bool _autoEnabledBefore(OrvexCodec codec, std::string_view endpointId) const;
    void _saveAsAutoEnabled(OrvexCodec codec, std::string_view endpointId) const;

    /// Such a format is the user's choice, and is left alone.
    static bool _isExpectedOrNonNeutralCodecSet(OrvexCodec codec, const Endpoint& endpoint);

    const std::shared_ptr<Common::Storage::ILocalAppStorage> _storage;
    const std::shared_ptr<Common::OemPeripheralDevices::IOemDeviceInfoHelper> _oemDeviceInfoHelper;
    const std::shared_ptr<Common::ISystemInfoHelper> _systemInfoHelper;
    // Bound for this object's lifetime: if `DriverConnection` overrides the registered gateway
    // with a stub, a helper built earlier still holds the one it was given.
    const std::shared_ptr<Common::QexUtilities::IQexGateway> _qexGateway;

private:
    // Holds the endpoint strongly, so it stays alive as long as this value does, whereas the map
    // of chosen codecs below refers to it weakly.
    struct Enablement {
        Endpoint Target;
        OrvexCodec Codec;
        AutoEnablementReason Reason;
    };

    OrvexCodec _codecFor(const Endpoint& endpoint);
    Endpoint _findEndpointToEnable(const std::string& endpointId, CallSite site) const;
    std::optional<Enablement> _dueEnablement(const std::string& endpointId, CallSite site = {});
    void _enable(const Enablement& enablement, CallSite site = {}) const;
    void _notifyIfActive(const Enablement& enablement, CallSite site) const;
    std::string _friendlyName(OrvexCodec codec) const;

    void _trackRequired(const Enablement& enablement) const;
    void _trackSucceeded(const Enablement& enablement, int attempt) const;
    void _trackFailed(const Enablement& enablement, const std::string& status, const std::string& details) const;
    TrackParameters _eventParameters(const Enablement& enablement, const TrackParameters& extras) const;

    const std::shared_ptr<Common::Calendar::IDateTimeHelper> _dateTime;
    const std::shared_ptr<Common::AudioConfiguration::ISpatialAudioConfiguration> _spatialAudioConfiguration;
    const std::shared_ptr<Common::AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
    const std::shared_ptr<Common::Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory>
        _spatialAudioDeviceConfigurationFactory;

    // Overlapping passes share the map below, and `std::map` does not allow a write beside another
    // access, so each use of it needs this lock.
    std::mutex _selectedCodecMutex;
    // By owner, not by address: an entry keeps no endpoint alive, and no new endpoint can be mistaken for a dead one.
    std::map<Endpoint::weak_type, OrvexCodec, std::owner_less<>> _selectedCodecForEndpoint;
};

} // namespace Orvex::SpatialCodecs
