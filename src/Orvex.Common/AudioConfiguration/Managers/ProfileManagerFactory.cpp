#include "Orvex.Common/AudioConfiguration/Managers/ProfileManagerFactory.h"

#include "Orvex.Common/AudioConfiguration/Managers/OemEditionProfileManagers.h"
#include "Orvex.Common/AudioConfiguration/Managers/ProfileManager.h"
#include "Orvex.Common/QexUtilities/IQexAudioRpcGateway.h"
#include "Orvex.Common/QexUtilities/IQexGamingRpcGateway.h"

namespace Orvex::Common::AudioConfiguration {

std::shared_ptr<IProfileManager> ProfileManagerFactory::CreateProfileManager() {
    // The gaming and the audio gateways are spatial ones too, so the order decides.
    const auto* gateway = _services.QexGateway.get();
    if (dynamic_cast<const QexUtilities::IQexGamingRpcGateway*>(gateway)) {
        return std::make_shared<OemGamingProfileManager>(_services);
    }
    if (dynamic_cast<const QexUtilities::IQexAudioRpcGateway*>(gateway)) {
        return std::make_shared<OemAudioProfileManager>(_services);
    }
    if (dynamic_cast<const QexUtilities::IQexVolaroRpcGateway*>(gateway)) {
        return std::make_shared<OemVolaroProfileManager>(_services);
    }
    return std::make_shared<ProfileManager>(_services);
}

} // namespace Orvex::Common::AudioConfiguration
