#pragma once

#include "Orvex.Common/QexUtilities/IQexGatewayFactory.h"

namespace Orvex::Platform {
class IOrvexQEX;
}

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpointManager;
}

namespace Orvex::Common::QexUtilities {

class IQexExceptionHelper;

/// The gateways that it makes look `IQexExceptionHelper` up in the service container.
class QexGatewayFactory final : public IQexGatewayFactory {
public:
    QexGatewayFactory(std::shared_ptr<IQexExceptionHelper> qexExceptionHelper,
                      std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::shared_ptr<Platform::IOrvexQEX> client,
                      std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager);

    std::shared_ptr<IQexGateway> CreateGateway(bool callbacksRequired) override;

private:
    std::shared_ptr<IQexExceptionHelper> _qexExceptionHelper;
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<Platform::IOrvexQEX> _client;
    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
};

} // namespace Orvex::Common::QexUtilities
