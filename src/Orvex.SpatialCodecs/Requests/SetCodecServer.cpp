/*
 * Sets the default spatial format of an audio endpoint, and lets the sibling product try when this
 * one fails. ProcessSetCodecAsync finds the endpoint, tries the platform through SetDefaultFormat
 * and, unless the request already came from one of the two products, sends it on with
 * _forwardCommand. Failures of the platform call travel as texts, with OK as the only success, so
 * that one comparison decides whether to forward. Each attempt that gives a result is reported as
 * an event.
 */
#include "Orvex.SpatialCodecs/Requests/SetCodecServer.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Contract/SetCodecMessages.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/IAppCenterHelper.h"
#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfiguration.h"

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;
using Common::IdentityHelper;
using Common::Windows::Media::Audio::SpatialAudioDeviceConfiguration;

// Where to reach one of the two products: its package and the app service within it.
struct Product {
    std::string_view PackageFamilyName;
    std::string_view AppServiceName;
};

constexpr Product RETAIL{Definitions::CONST_APPSERVICE_PACKAGE_NAME, Definitions::CONST_APPSERVICE_NAME};
constexpr Product OEM{Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME,
                      Definitions::CONST_SECONDARY_APPSERVICE_NAME};

// Serves two checks: whether the caller is one of the products, which marks a request as
// forwarded, and whether this package may forward at all.
bool IsOwnProduct(std::string_view packageFamilyName) {
    return packageFamilyName == RETAIL.PackageFamilyName || packageFamilyName == OEM.PackageFamilyName;
}

/// "Ok", or why the platform did not take the format.
std::string SetDefaultFormat(const IAudioEndpoint& endpoint, std::string_view codecGuid) {
    const auto configuration = endpoint.SpatialConfiguration();
    // A missing configuration is a text and not an exception, so the caller can still forward the
    // request.
    if (!configuration) {
        return "ISpatialAudioDeviceConfiguration was null";
    }
    try {
        const auto status = configuration->SetDefaultSpatialAudioFormatAsync(codecGuid);
        return status == Platform::SetDefaultSpatialAudioFormatStatus::Succeeded ? std::string(ISetCodecServer::OK)
                                                                                 : EnumName(status);
    } catch (const SpatialAudioDeviceConfiguration::UnexpectedNullResultException&) {
        return "ISpatialAudioDeviceConfiguration.SetDefaultSpatialAudioFormatAsync result was null";
    }
}

} // namespace

// The package name is read once, here, and the aggregator is not kept. It is dereferenced at once,
// so it must not be null.
SetCodecServer::SetCodecServer(std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
                               std::shared_ptr<Common::IBasicSystemInfoAggregator> basicSystemInfo,
                               std::shared_ptr<Common::EventTracking::IAppCenterHelper> appCenterHelper)
    : _currentPfn(basicSystemInfo->PackageFamilyName()),
      _audioEndpointManager(std::move(audioEndpointManager)),
      _appCenterHelper(std::move(appCenterHelper)) {}

std::optional<std::string> SetCodecServer::ProcessSetCodecAsync(const std::string& endpointId,
                                                                const std::string& codecGuid, const std::string& token,
                                                                const std::string& callerName) {
    // A forwarded request is never forwarded again; otherwise two products that both fail would
    // send it back and forth.
    const bool isForwarded = IsOwnProduct(callerName);
    Log::Debug(
        "Processing SetCodec for following parameters:\n\tEndpoint ID: {}\n\tCodec GUID: {}\n\tRequestor token: {}{}",
        endpointId, codecGuid, token, isForwarded ? "\n\tForwarded from: " + callerName : "");

    const auto endpoint = endpointId.empty() ? _audioEndpointManager->GetActiveAudioEndpointAsync()
                                             : _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    // Returns before anything is reported, because the report needs the id of an endpoint that was
    // found.
    if (!endpoint) {
        return "Could not find endpoint with ID " + endpointId;
    }

    // Sends the event for one attempt and hands the result back, so it can wrap a return value.
    const auto reported = [&](std::optional<std::string> result) {
        TrackParameters report{
            {"Endpoint ID", endpoint->Id()},
            {"Codec GUID", std::string(_getCodecNameOrId(codecGuid))},
            {"Token", token},
        };
        if (isForwarded) {
            report.emplace_back("Forwarded from", callerName);
        }
        report.emplace_back("Result", result);
        _appCenterHelper->TrackEvent(SET_CODEC_VALID, report);
        return result;
    };

    const auto status = SetDefaultFormat(*endpoint, codecGuid);
    if (status == OK) {
        return reported(status);
    }
    Log::Debug("Status: {}{}", status, isForwarded ? "" : ", forwarding to other");
    // Reports this product's own failure. If the request is then forwarded, the sibling's result
    // is reported as a second event, and only that result is answered.
    reported(status);
    // The id of the endpoint found is sent, not the one received: for an empty id the sibling then
    // works on the same endpoint and does not look up the active one itself.
    return isForwarded ? status : reported(_forwardCommand({endpoint->Id(), codecGuid, token}));
}

// Sends the command to the other product and turns its answer into OK or a reason. A package that
// is neither product has no sibling, so it throws.
std::optional<std::string> SetCodecServer::_forwardCommand(const SetCodecCommand& command) const {
    if (!IsOwnProduct(_currentPfn)) {
        throw InvalidOperationException("This package is not allowed to process SetCodec command: " + _currentPfn);
    }
    const auto& sibling = _currentPfn == OEM.PackageFamilyName ? RETAIL : OEM;
    const auto connection = DependencyManager::Resolve<Common::Windows::IAppServiceConnection>();
    // The connection has to know its target before the message is sent.
    connection->SetPackageFamilyName(sibling.PackageFamilyName);
    connection->SetAppServiceName(sibling.AppServiceName);

    const auto response = connection->SendMessageAsync(command.Payload());
    if (!response) {
        return "Connecting to app service failed";
    }
    // A failure to deliver the message is answered with a text of its own, apart from a refusal by
    // the sibling below.
    if (response->Status() != Platform::AppServiceResponseStatus::Success) {
        auto text = Format("Forward message to app service {} of {} failed with status {}", sibling.AppServiceName,
                           sibling.PackageFamilyName, response->Status());
        Log::Warning("{}", text);
        return text;
    }
    // A response without a message is read as an empty set. A refusal passes on the sibling's
    // error, which may be absent.
    const auto answer = SetCodecResponse::FromPropertySet(response->Message().value_or(Platform::ValueSet()));
    return answer.Succeeded() ? std::string(OK) : answer.Error();
}

// Gives a readable codec name for the report. It tries the known codecs first, then the names of
// unsupported ones, and falls back to the GUID so that the report still identifies the codec. The
// result may be a view of the argument, so the report copies it into a string.
std::string_view SetCodecServer::_getCodecNameOrId(std::string_view guid) {
    for (const auto& [codec, name] : IdentityHelper::CodecFriendlyNames) {
        // The texts are compared exactly, so a GUID in another spelling does not match here.
        if (IdentityHelper::CodecGuids.At(codec) == guid) {
            return name;
        }
    }
    const auto name = IdentityHelper::GetUnsupportedCodecUserFriendlyName(guid);
    return name == "Unknown" ? guid : name;
}

} // namespace Orvex::SpatialCodecs
