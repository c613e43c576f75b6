#pragma once

#include "Orvex.Common/QexUtilities/IQexAudioRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexVolaroRpcGateway.h"

// The gateways of the audio editions. They differ from the spatial one only in the marks that they bear.
namespace Orvex::Common::QexUtilities {

class QexAudioRpcGateway : public QexVolaroRpcGateway, public virtual IQexAudioRpcGateway {
public:
    /// A `QexStub` for a driver that is too old. Raises `ArgumentException` unless the edition is an audio edition.
    static std::shared_ptr<IQexGateway> OpenGateway(EndpointManager endpointManager, Client client,
                                                    QexUtilities::QexType qexType, bool callbacksRequired);

    using QexVolaroRpcGateway::QexVolaroRpcGateway;

    std::string_view Name() const override { return "QexAudioRpcGateway"; }
};

class QexAudioPremiumRpcGateway : public QexAudioRpcGateway, public virtual IQexAudioPremiumGateway {
public:
    using QexAudioRpcGateway::QexAudioRpcGateway;

    std::string_view Name() const override { return "QexAudioPremiumRpcGateway"; }
};

class QexAudioSpeakerSystemRpcGateway final : public QexAudioPremiumRpcGateway,
                                              public virtual IQexAudioSpeakerSystemGateway {
public:
    using QexAudioPremiumRpcGateway::QexAudioPremiumRpcGateway;

    std::string_view Name() const override { return "QexAudioSpeakerSystemRpcGateway"; }
};

} // namespace Orvex::Common::QexUtilities
