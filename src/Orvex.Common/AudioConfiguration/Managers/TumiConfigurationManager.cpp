#include "Orvex.Common/AudioConfiguration/Managers/TumiConfigurationManager.h"

#include "Orvex.Common/AudioConfiguration/TumiConfigurationParameters.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"

namespace Orvex::Common::AudioConfiguration {

bool TumiConfigurationManager::endpointManagedByQex(const IAudioEndpoint& /*endpoint*/) {
    return _rpcGateway && _rpcGateway->QexVersion() >= Definitions::QEX_RPC_3_9_0_CUT_OFF_VERSION;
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
