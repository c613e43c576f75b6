#pragma once

#include "Orvex.Common/QexUtilities/AudioDirectorMode.h"
#include "Orvex.Common/QexUtilities/AudioMirroring.h"
#include "Orvex.Common/QexUtilities/DeviceModeData.h"
#include "Orvex.Common/QexUtilities/IQexBasicSoundSettings.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"
#include "Orvex.Common/QexUtilities/NoiseSuppressionLevel.h"
#include "Orvex.Common/QexUtilities/QexEndpoint.h"
#include "Orvex.Common/QexUtilities/QexPeripheralInfo.h"
#include "base/Event.h"

namespace Orvex::Common::QexUtilities {

struct JuvParameters;
class QexEvents;
class QexGameEvents;
class QexManagerEvents;
class QexSpatialEvents;

/// A gateway to a driver that is there. Any thread may use it, between a `Start` and a `Finish` of its own.
///
/// A getter answers a default when the driver is too old for it or the call fails. A setter that fails raises.
class IQexRpcGateway : public virtual IQexGateway, public virtual IQexBasicSoundSettings {
public:
    virtual std::string TuningVersion() const = 0;
    virtual std::string TuningDate() const = 0;
    virtual std::string OperatorInfo() const = 0;
    virtual std::optional<std::string> OperatorName() const = 0;
    virtual QexUtilities::DeviceModeData DeviceModeData() const = 0;
    virtual bool IsHeadphonePlugin() const = 0;

    /// The master switch.
    virtual bool OrvexEnable() const = 0;
    virtual void SetOrvexEnable(bool enable) = 0;

    virtual bool IsTunedExternalDevice(std::string_view guid) const = 0;
    virtual bool IsShowAutoProfile() const = 0;
    virtual bool AutoProfileEnable() const = 0;
    virtual void SetAutoProfileEnable(bool enable) = 0;
    virtual bool FullDspSupport() const = 0;

    // Both are true unless the driver says otherwise.
    virtual bool ShouldAutoEnableTumi() const = 0;
    virtual bool ShouldAutoEnableFalo() const = 0;

    /// Both records are absent when the driver has no tuning that can be read.
    virtual QexUtilities::JuvParameters JuvParameters() const = 0;

    virtual std::optional<QexPeripheralInfo> CurrentPeripheral() const = 0;
    virtual void SetCurrentPeripheral(const QexPeripheralInfo& peripheral) = 0;
    virtual std::vector<QexPeripheralInfo> Peripherals() const = 0;
    virtual QexUtilities::AudioMirroring AudioMirroring() const = 0;
    virtual void SetAudioMirroring(const QexUtilities::AudioMirroring& mirroring) = 0;
    virtual std::vector<QexEndpoint> Endpoints() const = 0;
    virtual bool IsProfileDirty() const = 0;
    virtual QexUtilities::AudioDirectorMode AudioDirectorMode() const = 0;

    virtual bool ShowNoiseSuppression() const = 0;
    virtual bool IsNoiseSuppressionEnable() const = 0;
    virtual void SetIsNoiseSuppressionEnable(bool enable) = 0;
    /// Raises `ArgumentException` when the driver answers something that is no level.
    virtual QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const = 0;
    virtual void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) = 0;
    /// Raises `FormatException` when the driver answers something that is no version.
    virtual Platform::PackageVersion NoiseSuppressionVersion() const = 0;
    virtual bool IsNoiseSuppressionDirty() const = 0;
    virtual bool NoiseSuppressionBypassEnabled() const = 0;
    virtual void SetNoiseSuppressionBypassEnabled(bool enable) = 0;
    virtual void ResetNoiseSuppression() = 0;

    virtual bool IsBypassEnabled() const = 0;
    virtual std::int32_t GetEndpointVolume(std::string_view endpointGuid) const = 0;
    virtual void SetEndpointVolume(std::string_view endpointGuid, std::int32_t volume) = 0;
    virtual void SetDefaultEndpoint(const QexEndpoint& endpoint) = 0;

    /// Never fails.
    virtual void ResetActiveProfile() = 0;

    // Silent unless the gateway was made with callbacks required.
    virtual QexUtilities::QexEvents& QexEvents() = 0;
    virtual QexUtilities::QexManagerEvents& QexManagerEvents() = 0;
    virtual QexUtilities::QexSpatialEvents& QexSpatialEvents() = 0;
    virtual QexUtilities::QexGameEvents& QexGameEvents() = 0;

    virtual bool IsConnectionClosed() const = 0;

    /// The first user opens the connection. After false, or a failure, no `Finish` is due.
    virtual bool Start() = 0;
    /// The last user closes the connection.
    virtual void Finish() = 0;

    /// Raised on the thread whose call found the driver's service gone.
    virtual Event<>& RpcAvailabilityChanged() = 0;
};

} // namespace Orvex::Common::QexUtilities
