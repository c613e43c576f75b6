#include "Orvex.Common/AudioConfiguration/Managers/FaloConfigurationManager.h"

#include "Orvex.Common/AudioConfiguration/FaloConfigurationParameters.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"

namespace Orvex::Common::AudioConfiguration {

const VolaroForMonitors::TuningFile::Endpoint&
FaloConfigurationManager::_getTuningSection(const VolaroForMonitors::MonitorTuningCapability& capability) const {
    return capability.EndpointFalo;
}

FALO::InitTimeParams FaloConfigurationManager::_getBaseInitTimeParams(ProfileType type) const {
    return FaloConfigurationParameters::GetBaseInitTimeParams(type);
}

FALO::RunTimeParams FaloConfigurationManager::_getBaseRunTimeParams(ProfileType type) const {
    return FaloConfigurationParameters::GetBaseRunTimeParams(type);
}

} // namespace Orvex::Common::AudioConfiguration
