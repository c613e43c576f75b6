#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/IJuvConfigurationManager.h"

#include <memory>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Phrtf {
class IPhrtfProvider;
}

namespace Orvex::Common::QexUtilities {
class IQexGateway;
class IQexRpcGateway;
} // namespace Orvex::Common::QexUtilities

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::VolaroForMonitors {
class MonitorTuningLookup;
struct MonitorTuningCapability;
namespace TuningFile {
struct Endpoint;
struct Profile;
} // namespace TuningFile
} // namespace Orvex::Common::VolaroForMonitors

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpointManager;
class IProfileManager;

/// The two pipelines, which the headphone and the built-in-speaker renderer share. It keeps nothing between calls.
class JuvConfigurationManager : public virtual IJuvConfigurationManager {
public:
    JuvConfigurationManager(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                            std::shared_ptr<IProfileManager> profileManager,
                            std::shared_ptr<Storage::ILocalAppStorage> storage,
                            std::shared_ptr<QexUtilities::IQexGateway> qexGateway,
                            std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
                            std::shared_ptr<Phrtf::IPhrtfProvider> phrtfProvider,
                            std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> monitorTuningLookup);

    InitTimePair GetInitTimeParameters(std::optional<std::string_view> endpointId,
                                       const std::optional<ProfileParameters>& profile) override;
    RunTimePair GetRunTimeParameters(std::optional<std::string_view> endpointId,
                                     const std::optional<ProfileParameters>& profile) override;
    JuvParameterPairs GetParameters(std::optional<std::string_view> endpointId,
                                    const std::optional<ProfileParameters>& profile) override;
    void SaveTestParameters(const FALO::InitTimeParams& parameters) override;
    void SaveTestParameters(const FALO::RunTimeParams& parameters) override;
    FALO::VolaroProfile::VolaroProfile MapVolaroProfileForZORP() override;

    virtual bool IsMonitorTuningApplicable() const { return true; }

    /// This renderer's entry in a monitor's tuning. Raises `KeyNotFoundException` when the file has none for the type.
    const VolaroForMonitors::TuningFile::Profile&
    GetTunigParams(const VolaroForMonitors::MonitorTuningCapability& capability, ProfileType type) const;

protected:
    virtual const VolaroForMonitors::TuningFile::Endpoint&
    _getTuningSection(const VolaroForMonitors::MonitorTuningCapability& capability) const = 0;
    virtual FALO::InitTimeParams _getBaseInitTimeParams(ProfileType type) const = 0;
    virtual FALO::RunTimeParams _getBaseRunTimeParams(ProfileType type) const = 0;

private:
    bool _canReturnMonitorTuning() const;
    ProfileParameters _givenOrCurrent(const std::optional<ProfileParameters>& profile) const;

    TuningParams<FALO::InitTimeParams> _buildInitTimeParams(ProfileType type) const;
    TuningParams<FALO::RunTimeParams> _buildRunTimeParams(const ProfileParameters& profile, bool isTunedMonitor) const;
    RunTimePair _buildMonitorRunTimeParams(const ProfileParameters& profile,
                                           const VolaroForMonitors::TuningFile::Profile& tuning) const;

    /// Null without a driver.
    const std::shared_ptr<QexUtilities::IQexRpcGateway> _rpcGateway;
    const std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    const std::shared_ptr<IProfileManager> _profileManager;
    const std::shared_ptr<Storage::ILocalAppStorage> _storage;
    const std::shared_ptr<QexUtilities::IQexGateway> _qexGateway;
    const std::shared_ptr<IAudioEndpointManager> _audioEndpointManager;
    const std::shared_ptr<Phrtf::IPhrtfProvider> _phrtfProvider;
    const std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> _monitorTuningLookup;
};

} // namespace Orvex::Common::AudioConfiguration
