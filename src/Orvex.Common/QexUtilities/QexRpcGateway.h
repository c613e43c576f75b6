#pragma once

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexParamsConverter.h"
#include "platform/Qex.h"

#include <fmt/ranges.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpointManager;
}

namespace Orvex::Common::QexUtilities {

class IQexExceptionHelper;

/// What the gateways of all editions share: the driver's identity, the counted connection, and the guards around
/// every call.
class QexRpcGateway : public virtual IQexRpcGateway {
public:
    using Client = std::shared_ptr<Platform::IOrvexQEX>;
    using EndpointManager = std::shared_ptr<AudioConfiguration::IAudioEndpointManager>;

    /// The gateway for the driver's edition. Raises `ArgumentException` for an edition that has none.
    static std::shared_ptr<IQexGateway> OpenGateway(EndpointManager endpointManager, Client client,
                                                    bool callbacksRequired);

    /// Reads the driver's identity, so the caller holds the connection open.
    QexRpcGateway(Client client, EndpointManager endpointManager, bool callbacksRequired);
    ~QexRpcGateway() override;

    // Identity
    Platform::PackageVersion QexVersion() const override { return _qexVersion; }
    QexUtilities::QexType QexType() const override { return _qexType; }
    bool IsQexVolaroSku() const override;
    bool IsQexVolaroCoreSku() const override { return false; }
    bool IsQexZeltSku() const override;
    bool IsQexAudioSku() const override;
    bool IsQexGamingSku() const override;
    std::string TuningVersion() const override { return _tuningVersion; }
    std::string TuningDate() const override { return _tuningDate; }

    // Connection
    bool Start() override;
    void Finish() override;
    bool IsConnectionClosed() const override { return _startStopCounter == 0; }
    Event<>& RpcAvailabilityChanged() override { return _rpcAvailabilityChanged; }
    QexUtilities::QexEvents& QexEvents() override { return *_qexEvents; }
    QexUtilities::QexManagerEvents& QexManagerEvents() override { return *_qexManagerEvents; }
    QexUtilities::QexSpatialEvents& QexSpatialEvents() override { return *_qexSpatialEvents; }
    QexUtilities::QexGameEvents& QexGameEvents() override { return *_qexGameEvents; }

    // Capabilities
    std::string OperatorInfo() const override;
    std::optional<std::string> OperatorName() const override;
    bool IsTumiSupported() const override;
    bool IsBrixSupported() const override;
    bool IsBypassEnabled() const override;
    std::optional<SpatialSound::FALO::StereoCPBypassMode> StereoCPBypassMode() const override;
    bool FullDspSupport() const override;
    bool ShouldAutoEnableTumi() const override;
    bool ShouldAutoEnableFalo() const override;
    QexUtilities::JuvParameters JuvParameters() const override;

    // Sound settings
    bool OrvexEnable() const override;
    void SetOrvexEnable(bool enable) override;
    ProfileType ActiveProfile() const override { return _getProfileFromRpc(); }
    void SetActiveProfile(ProfileType profile) override;
    void ResetActiveProfile() override;
    bool IsProfileDirty() const override;
    bool IsShowAutoProfile() const override;
    bool AutoProfileEnable() const override;
    void SetAutoProfileEnable(bool enable) override;
    std::int32_t GeqMaximumRange() const override;
    std::optional<std::vector<std::int32_t>> GeqLevels() const override;
    void SetGeqLevels(const std::vector<std::int32_t>& levels) override;
    bool VolumeLevelerEnable() const override;
    void SetVolumeLevelerEnable(bool enable) override;

    // Noise suppression
    bool ShowNoiseSuppression() const override;
    bool IsNoiseSuppressionEnable() const override;
    void SetIsNoiseSuppressionEnable(bool enable) override;
    QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const override;
    void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) override;
    Platform::PackageVersion NoiseSuppressionVersion() const override;
    bool IsNoiseSuppressionDirty() const override;
    bool NoiseSuppressionBypassEnabled() const override;
    void SetNoiseSuppressionBypassEnabled(bool enable) override;
    void ResetNoiseSuppression() override;

    // Devices
    std::vector<QexEndpoint> Endpoints() const override { return _createQexEndpoints(); }
    bool HasDualEndpoint() const override;
    bool IsQexProcessingSupported(const AudioConfiguration::IAudioEndpoint* endpoint) const override;
    bool IsTunedExternalDevice(std::string_view guid) const override;
    bool IsHeadphonePlugin() const override;
    QexUtilities::AudioDirectorMode AudioDirectorMode() const override;
    std::int32_t GetEndpointVolume(std::string_view endpointGuid) const override;
    void SetEndpointVolume(std::string_view endpointGuid, std::int32_t volume) override;
    void SetDefaultEndpoint(const QexEndpoint& endpoint) override;
    QexUtilities::AudioMirroring AudioMirroring() const override;
    void SetAudioMirroring(const QexUtilities::AudioMirroring& mirroring) override;
    std::vector<QexPeripheralInfo> Peripherals() const override;
    std::optional<QexPeripheralInfo> CurrentPeripheral() const override;
    void SetCurrentPeripheral(const QexPeripheralInfo& peripheral) override;
    QexUtilities::DeviceModeData DeviceModeData() const override;

protected:
    /// What a failure is tracked as: an event that bears the text alone, or the failure itself.
    enum class TrackAs { Event, Failure };

    /// Which custom profile is active, given that the component reports its one number for them. Never fails.
    virtual ProfileType _getCustomProfileType() const = 0;
    virtual void _setCustomProfileType(ProfileType newValue) = 0;

    /// What `read` answers, or the default when it fails or the driver is older than `minimum`.
    template <class T>
    T _getRpcProperty(FunctionRef<std::type_identity_t<T>()> read, T defaultValue,
                      Platform::PackageVersion minimum = {}, CallSite member = {}) const {
        if (_qexVersion < minimum) {
            Log::Verbose(member, "Not supported on current version of RPC, returning default '{}'", defaultValue);
            return defaultValue;
        }
        try {
            T value = read();
            Log::Verbose(member, "Got '{}' from RPC", value);
            return value;
        } catch (const std::exception& failure) {
            _logRpcException(Format("RPC failure while getting, returning default '{}'", defaultValue), failure,
                             TrackAs::Event, member);
            return defaultValue;
        }
    }

    /// Reports a failure of `write` under the name of the setting, and lets it through.
    void _setRpcProperty(const char* member, FunctionRef<void()> write, CallSite site = {});

    void _logRpcException(std::string_view text, const std::exception& failure, TrackAs trackAs,
                          CallSite member = {}) const;

    const std::shared_ptr<IQexExceptionHelper> _qexExceptionHelper;
    const Client _client;

private:
    using DeviceModeTable = std::map<DeviceMode, QexUtilities::DeviceModeData>;

    static QexUtilities::QexType _identifySku(const std::string& skuName);
    static DeviceModeTable _readDeviceModes(Platform::IOrvexQEX& client);

    void _introduceClient();
    void _registerCallbacks();
    void _unregisterCallbacks();

    // Guarded reads of the string channel, in its two forms of a boolean.
    bool _getTrueText(std::string_view key, bool defaultValue, Platform::PackageVersion minimum,
                      CallSite member = {}) const;
    bool _getBoolWord(std::string_view key, Platform::PackageVersion minimum, CallSite member = {}) const;

    ProfileType _getProfileFromRpc() const;
    std::vector<QexEndpoint> _createQexEndpoints() const;
    std::optional<Platform::EndpointFormFactor> _getActiveEndpointFormFactor() const;
    Platform::EndpointFormFactor _getActiveEndpointFormFactorOld() const;

    const EndpointManager _audioEndpointManager;
    const QexUtilities::QexType _qexType;
    const Platform::PackageVersion _qexVersion;
    const DeviceModeTable _allDeviceModeData;
    std::string _tuningVersion;
    std::string _tuningDate;
    const QexParamsConverter _paramsConverter{*this};
    /// The last endpoint-properties text that was read, and whether it told of headphones: the driver hands out the
    /// same text again and again, and records ask for each endpoint.
    mutable std::mutex _endpointPropertiesMutex;
    mutable std::optional<std::pair<std::string, bool>> _lastEndpointProperties;

    // Shared with the component while they are registered.
    const std::shared_ptr<QexUtilities::QexEvents> _qexEvents;
    const std::shared_ptr<QexUtilities::QexManagerEvents> _qexManagerEvents;
    const std::shared_ptr<QexUtilities::QexSpatialEvents> _qexSpatialEvents;
    const std::shared_ptr<QexUtilities::QexGameEvents> _qexGameEvents;
    Event<> _rpcAvailabilityChanged;
    const bool _callbacksRequired;

    // Held while the connection opens or closes, and for every change of the two below. Getters and setters do without.
    std::mutex _startStopSemaphore;
    std::atomic<std::uint32_t> _startStopCounter = 0;
    bool _callbacksRegistered = false;
};

} // namespace Orvex::Common::QexUtilities
