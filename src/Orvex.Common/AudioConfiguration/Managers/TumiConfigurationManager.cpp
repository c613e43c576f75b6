#include "Orvex.Common/AudioConfiguration/Managers/TumiConfigurationManager.h"

#include "Orvex.Common/AudioConfiguration/TumiConfigurationParameters.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"

namespace Orvex::Common::AudioConfiguration {

bool TumiConfigurationManager::endpointManagedByQex(const IAudioEndpoint& /*endpoint*/) {
    // Looked up anew: a driver that the stub has replaced writes no records.
    const auto driver = std::dynamic_pointer_cast<QexUtilities::IQexRpcGateway>(
        DependencyManager::Resolve<QexUtilities::IQexGateway>());
    return driver && driver->QexVersion() >= Definitions::QEX_RPC_3_9_0_CUT_OFF_VERSION;
}

const VolaroForMonitors::TuningFile::Endpoint&
TumiConfigurationManager::_getTuningSection(const VolaroForMonitors::MonitorTuningCapability& capability) const {
    return capability.EndpointTumi;
}

FALO::InitTimeParams TumiConfigurationManager::_getBaseInitTimeParams(ProfileType type) const {
    return TumiConfigurationParameters::GetBaseInitTimeParams(type);
}

FALO::RunTimeParams TumiConfigurationManager::_getBaseRunTimeParams(ProfileType type) const {
    return TumiConfigurationParameters::GetBaseRunTimeParams(type);
}

} // namespace Orvex::Common::AudioConfiguration
