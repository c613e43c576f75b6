#include "Orvex.Common/QexUtilities/QexAudioRpcGateway.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/QexUtilities/QexStub.h"

namespace Orvex::Common::QexUtilities {

std::shared_ptr<IQexGateway> QexAudioRpcGateway::OpenGateway(EndpointManager endpointManager, Client client,
                                                             QexUtilities::QexType qexType, bool callbacksRequired) {
    if (client->GetVersionNumber().ToPackageVersion() < Definitions::QEX_RPC_2_7_0_CUT_OFF_VERSION) {
        return std::make_shared<QexStub>();
    }
    switch (qexType) {
        case QexType::OrvexAudio:
            return std::make_shared<QexAudioRpcGateway>(std::move(client), std::move(endpointManager),
                                                        callbacksRequired);
        case QexType::OrvexAudioPremium:
            return std::make_shared<QexAudioPremiumRpcGateway>(std::move(client), std::move(endpointManager),
                                                               callbacksRequired);
        case QexType::OrvexAudioSpeakerSystem:
            return std::make_shared<QexAudioSpeakerSystemRpcGateway>(std::move(client), std::move(endpointManager),
                                                                     callbacksRequired);
        default: throw ArgumentException("skuType");
    }
}

} // namespace Orvex::Common::QexUtilities
