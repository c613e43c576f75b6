#pragma once

#include "Orvex.Common/Contract/AppServiceResponse.h"
#include "Orvex.Common/OrvexCodec.h"
#include "Orvex.SpatialCodecs/Requests/IRequestProcessor.h"
#include "base/CallSite.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {
class IFaloConfigurationManager;
class IGreskConfigurationManager;
class IJuvConfigurationManager;
class IProfileManager;
class ITumiConfigurationManager;
} // namespace Orvex::Common::AudioConfiguration

namespace Orvex::SpatialCodecs {

class ISetCodecServer;

/// Dispatches a request to its command's handler and turns every failure into an error response.
///
/// Its members are defined by job: dispatch and the small commands in RequestProcessor.cpp, and beside it
/// RequestProcessor.Profile.cpp, .Parameters.cpp and .SoundControl.cpp.
class RequestProcessor final : public IRequestProcessor {
public:
    RequestProcessor(std::shared_ptr<Common::AudioConfiguration::IProfileManager> profileManager,
                     std::shared_ptr<Common::AudioConfiguration::IFaloConfigurationManager> faloConfigurationManager,
                     std::shared_ptr<Common::AudioConfiguration::IGreskConfigurationManager> greskConfigurationManager,
                     std::shared_ptr<Common::AudioConfiguration::ITumiConfigurationManager> tumiConfigurationManager,
                     std::shared_ptr<ISetCodecServer> setCodecServer,
                     std::shared_ptr<Common::ISystemInfoHelper> systemInfoHelper);

    Platform::ValueSet ProcessRequest(const Platform::ValueSet& message, const CallerInfo& callerInfo) override;

    /// Makes the renderers take changed parameters.
    void RequestParamsChange() const;

private:
    class SoundControl;

    struct Request {
        const Platform::ValueSet& Message;
        const CallerInfo& Caller;
        std::string Command;
        std::optional<std::string> DeviceId;
        std::string MediaCodecName;
    };

    using Response = std::unique_ptr<Common::Contract::AppServiceResponse>;

    struct CommandHandler {
        std::string_view Command;
        Response (RequestProcessor::*Handle)(const Request&) const;
        bool RequiresCodec = false;
    };

    static const CommandHandler* _findHandler(std::string_view command);
    static Request _preprocessMessage(const Platform::ValueSet& message, const CallerInfo& callerInfo);
    static bool _shouldTrackProcessingError(const std::exception& failure);
    Response _dispatch(const Request& request, CallSite site = {}) const;

    Response _ping(const Request& request) const;
    Response _getVersion(const Request& request) const;
    Response _setCodec(const Request& request) const;

    Response _getProfile(const Request& request) const;
    Response _setProfile(const Request& request) const;
    Response _syncProfile(const Request& request) const;

    Response _getConfigurations(const Request& request) const;
    Response _getRuntimeParameters(const Request& request) const;
    Response _setTestParameters(const Request& request) const;
    Common::AudioConfiguration::IJuvConfigurationManager& _spatialManager(Common::OrvexCodec codec) const;

    Response _soundControl(const Request& request) const;

    std::shared_ptr<Common::AudioConfiguration::IProfileManager> _profileManager;
    std::shared_ptr<Common::AudioConfiguration::IFaloConfigurationManager> _faloConfigurationManager;
    std::shared_ptr<Common::AudioConfiguration::IGreskConfigurationManager> _greskConfigurationManager;
    std::shared_ptr<Common::AudioConfiguration::ITumiConfigurationManager> _tumiConfigurationManager;
    std::shared_ptr<ISetCodecServer> _setCodecServer;
    std::shared_ptr<Common::ISystemInfoHelper> _systemInfoHelper;

    // Held by a sound-control request from its read of the profile to its store, so that overlapping changes add up.
    // Nothing else takes it: the holder may be waiting for the sibling app, whose own requests must get through.
    mutable std::mutex _soundControlChangeMutex;
};

} // namespace Orvex::SpatialCodecs
