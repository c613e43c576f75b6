#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/JuvConfigurationManager.h"

namespace Orvex::Common::AudioConfiguration {

class TumiConfigurationManager final : public JuvConfigurationManager, public ITumiConfigurationManager {
public:
    using JuvConfigurationManager::JuvConfigurationManager;

    bool endpointManagedByQex(const IAudioEndpoint& endpoint) override;

private:
    const VolaroForMonitors::TuningFile::Endpoint&
    _getTuningSection(const VolaroForMonitors::MonitorTuningCapability& capability) const override;
    FALO::InitTimeParams _getBaseInitTimeParams(ProfileType type) const override;
    FALO::RunTimeParams _getBaseRunTimeParams(ProfileType type) const override;
};

} // namespace Orvex::Common::AudioConfiguration
