#include "Orvex.Common/QexUtilities/QexGatewayFactory.h"

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexClientId.h"
#include "Orvex.Common/QexUtilities/QexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "base/UnhandledFailure.h"

namespace Orvex::Common::QexUtilities {

QexGatewayFactory::QexGatewayFactory(std::shared_ptr<IQexExceptionHelper> qexExceptionHelper,
                                     std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                                     std::shared_ptr<Platform::IOrvexQEX> client,
                                     std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager)
    // The helper is no failure that goes unraised, whatever its name suggests.
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing)
    : _qexExceptionHelper(std::move(qexExceptionHelper)),
      _systemInfoHelper(std::move(systemInfoHelper)),
      _client(std::move(client)),
      _audioEndpointManager(std::move(audioEndpointManager)) {}

std::shared_ptr<IQexGateway> QexGatewayFactory::CreateGateway(bool callbacksRequired) {
    std::shared_ptr<IQexGateway> gateway = std::make_shared<QexStub>();
    bool isProbeOpen = false;
    if (!_systemInfoHelper->IsXbox()) {
        try {
            isProbeOpen = _client->OpenRPCEndpoint() == 0;
            Log::Debug("QEX RPC {}available", isProbeOpen ? "" : "un");
            if (isProbeOpen) {
                _client->Initialize(QexClientId(_client->GetVersionNumber().ToPackageVersion()));
                gateway = QexRpcGateway::OpenGateway(_audioEndpointManager, _client, callbacksRequired);
            }
        } catch (const std::exception& failure) {
            _qexExceptionHelper->LogComException(failure);
            Track::NoLog({failure, _qexExceptionHelper->QexExceptionParameters()}, "QEX detection error");
        }
    }

    if (dynamic_cast<IQexRpcGateway*>(gateway.get())) {
        _client->CloseRPCEndpoint();
    } else if (isProbeOpen) {
        // The stub does without the driver, also one that cannot even close.
        RunGuarded([&] { _client->CloseRPCEndpoint(); });
    }
    Log::Debug("{} opened", gateway->Name());
    return gateway;
}

} // namespace Orvex::Common::QexUtilities
