#pragma once

#include "Orvex.SpatialCodecs/Requests/ISetCodecServer.h"

#include <memory>

namespace Orvex::Common {
class IBasicSystemInfoAggregator;
}

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpointManager;
}

namespace Orvex::Common::Contract {
class SetCodecCommand;
}

namespace Orvex::Common::EventTracking {
class IAppCenterHelper;
}

namespace Orvex::SpatialCodecs {

/// Sets the format through the platform, and hands a request that fails here to the sibling app. Both products carry
/// this server, so a request that comes from either of them is never handed on.
class SetCodecServer final : public ISetCodecServer {
public:
    static constexpr std::string_view SET_CODEC_VALID = "SetCodecValid";

    SetCodecServer(std::shared_ptr<Common::AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
                   std::shared_ptr<Common::IBasicSystemInfoAggregator> basicSystemInfo,
                   std::shared_ptr<Common::EventTracking::IAppCenterHelper> appCenterHelper);

    std::optional<std::string> ProcessSetCodecAsync(const std::string& endpointId, const std::string& codecGuid,
                                                    const std::string& token, const std::string& callerName) override;

private:
    static std::string_view _getCodecNameOrId(std::string_view guid);
    std::optional<std::string> _forwardCommand(const Common::Contract::SetCodecCommand& command) const;

    std::string _currentPfn;
    std::shared_ptr<Common::AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
    std::shared_ptr<Common::EventTracking::IAppCenterHelper> _appCenterHelper;
};

} // namespace Orvex::SpatialCodecs
