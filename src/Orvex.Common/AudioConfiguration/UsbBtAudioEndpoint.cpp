#include "Orvex.Common/AudioConfiguration/UsbBtAudioEndpoint.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"

namespace Orvex::Common::AudioConfiguration {

EndpointFormFactor UsbBtAudioEndpoint::FormFactor() const {
    const auto reported = AudioEndpoint::FormFactor();
    const auto gateway = std::dynamic_pointer_cast<QexUtilities::IQexRpcGateway>(
        DependencyManager::TryResolve<QexUtilities::IQexGateway>());
    if (gateway && gateway->IsQexProcessingSupported(this)) {
        Log::Debug("Return base Form factor");
        return reported;
    }
    const bool isSpeakers = reported == EndpointFormFactor::Speakers;
    Log::Debug("Form factor{} changed to headphones/headset", isSpeakers ? "" : " not");
    return isSpeakers ? EndpointFormFactor::Headphones : reported;
}

} // namespace Orvex::Common::AudioConfiguration
