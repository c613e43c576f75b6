/*
 * Takes each request from its message to its answer and holds the handlers of the small commands.
 * ProcessRequest has the message read and checked by _preprocessMessage, and _dispatch then calls
 * the handler found in a static table. Both run inside one try block, so handlers may throw: the
 * exception becomes an error response there. The Request passed along refers to the caller's
 * message and caller info, so it must not be kept beyond the call.
 */
#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"

#include "Orvex.Common/AudioConfiguration/DeviceNotFoundException.h"
#include "Orvex.Common/Contract/MessageNames.h"
#include "Orvex.Common/Contract/PropertySetConversionException.h"
#include "Orvex.Common/Contract/ServiceMessages.h"
#include "Orvex.Common/Contract/SetCodecMessages.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Utilities/ValueSetExtensions.h"
#include "Orvex.SpatialCodecs/Requests/ISetCodecServer.h"

#include <algorithm>
#include <array>

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;
using Common::Utilities::ValueSetExtensions::GetValue;
using Platform::ValueSet;

// Collects the entries of a message for a tracking report. A value that is not text keeps its key
// but is reported as absent.
TrackParameters TextsOf(const ValueSet& propertySet) {
    TrackParameters texts;
    for (const auto& [key, value] : propertySet) {
        const auto* text = std::get_if<std::string>(&value);
        texts.emplace_back(key, text != nullptr ? std::optional(*text) : std::nullopt);
    }
    return texts;
}

} // namespace

RequestProcessor::RequestProcessor(std::shared_ptr<IProfileManager> profileManager,
                                   std::shared_ptr<IFaloConfigurationManager> faloConfigurationManager,
                                   std::shared_ptr<IGreskConfigurationManager> greskConfigurationManager,
                                   std::shared_ptr<ITumiConfigurationManager> tumiConfigurationManager,
                                   std::shared_ptr<ISetCodecServer> setCodecServer,
                                   std::shared_ptr<Common::ISystemInfoHelper> systemInfoHelper)
    : _profileManager(std::move(profileManager)),
      _faloConfigurationManager(std::move(faloConfigurationManager)),
      _greskConfigurationManager(std::move(greskConfigurationManager)),
      _tumiConfigurationManager(std::move(tumiConfigurationManager)),
      _setCodecServer(std::move(setCodecServer)),
      _systemInfoHelper(std::move(systemInfoHelper)) {}

// Finds the row for a command, or null for an unknown one. It is used twice per request, first for
// the codec rule in _preprocessMessage and then for the call in _dispatch. A new command needs a
// row here, with the flag if its handler cannot do without a codec.
const RequestProcessor::CommandHandler* RequestProcessor::_findHandler(std::string_view command) {
    constexpr bool REQUIRES_CODEC = true;
    static constexpr auto HANDLERS = std::to_array<CommandHandler>({
        {Commands::PING, &RequestProcessor::_ping},
        {Commands::GET_VERSION, &RequestProcessor::_getVersion},
        {Commands::GET_PROFILE, &RequestProcessor::_getProfile},
        {Commands::SET_PROFILE, &RequestProcessor::_setProfile},
        {Commands::SYNC_PROFILE, &RequestProcessor::_syncProfile},
        {Commands::GET_CONFIGURATIONS, &RequestProcessor::_getConfigurations, REQUIRES_CODEC},
        {Commands::GET_RUNTIME_PARAMETERS, &RequestProcessor::_getRuntimeParameters, REQUIRES_CODEC},
        {Commands::SET_TEST_PROFILE_PARAMETERS, &RequestProcessor::_setTestParameters, REQUIRES_CODEC},
        {Commands::SET_CODEC, &RequestProcessor::_setCodec},
        {Commands::SOUND_CONTROL, &RequestProcessor::_soundControl},
    });
    const auto* handler = std::ranges::find(HANDLERS, command, &CommandHandler::Command);
    return handler != HANDLERS.end() ? handler : nullptr;
}

ValueSet RequestProcessor::ProcessRequest(const ValueSet& message, const CallerInfo& callerInfo) {
    Response response;
    try {
        // The temporary Request lives until _dispatch has returned, which covers the whole run of
        // the handler.
        response = _dispatch(_preprocessMessage(message, callerInfo));
    } catch (const std::exception& failure) {
        const auto text = Format("Message processing failed: {}", failure.what());
        Log::Error(failure, "{}", text);
        // Decides about tracking only: the failure is already logged, and the client gets its
        // error response either way.
        if (_shouldTrackProcessingError(failure)) {
            Track::NoLog(failure, "{}", text);
        }
        response = std::make_unique<ErrorResponse>(FullTextOf(failure));
    }
    // The details are built only when they will be logged.
    if (Log::IsEnabled(LogLevel::Information)) {
        Log::Information(callerInfo, "{}", response->ResponseDetails());
    }
    return response->Payload();
}

// Builds the Request and throws ArgumentException when the command is missing or a codec is needed
// but not given. A missing codec name becomes an empty text, while a missing device id stays
// absent for the handlers to see.
RequestProcessor::Request RequestProcessor::_preprocessMessage(const ValueSet& message, const CallerInfo& callerInfo) {
    const auto command = GetValue<std::string>(message, Keys::COMMAND).value_or("");
    // A value that is not text is an error, but a ping is answered whatever else it carries.
    const auto textOf = [&](std::string_view key) {
        return command == Commands::PING ? message.TryGet<std::string>(key) : GetValue<std::string>(message, key);
    };
    Request request{
        .Message = message,
        .Caller = callerInfo,
        .Command = command,
        .DeviceId = textOf(Keys::DEVICE_ID),
        .MediaCodecName = textOf(Keys::MEDIA_CODEC_NAME).value_or(""),
    };
    const auto* handler = _findHandler(request.Command);
    // An unknown command passes this check, since it has no row, and gets its own answer in
    // _dispatch. For example, GET_CONFIGURATIONS without a codec name fails here, while
    // GET_PROFILE without one goes on.
    if (request.Command.empty() || (handler != nullptr && handler->RequiresCodec && request.MediaCodecName.empty())) {
        const auto text = Format("Invalid parameters:  {}:{}, {}:{}, {}:{}", Keys::COMMAND, request.Command,
                                 Keys::DEVICE_ID, request.DeviceId, Keys::MEDIA_CODEC_NAME, request.MediaCodecName);
        Log::Warning("{}", text);
        throw ArgumentException(text);
    }
    return request;
}

RequestProcessor::Response RequestProcessor::_dispatch(const Request& request, CallSite site) const {
    const auto& caller = request.Caller;
    Log::Information({caller, site}, "Request parameters:\n\tcommand: {}\n\tdeviceId: {}\n\tmediaCodecName: {}",
                     request.Command, request.DeviceId, request.MediaCodecName);
    Log::Information(site, "Caller info :\n\tproccessInitiatior:{},\n\tprocess type:{},\n\ttask id:{}",
                     caller.ProcessInitiator(), caller.ProcessType(), caller.TaskId());

    if (const auto* handler = _findHandler(request.Command)) {
        return (this->*handler->Handle)(request);
    }
    // An unknown command is answered directly, without an exception, so it does not pass through
    // the failure handling of ProcessRequest.
    auto text = "Unknown Command: " + request.Command;
    Track::Error(site, "{}", text);
    return std::make_unique<ErrorResponse>(std::move(text));
}

// True for every failure except a missing device, for which ShouldTrackDeviceNotFound decides.
bool RequestProcessor::_shouldTrackProcessingError(const std::exception& failure) {
    return dynamic_cast<const DeviceNotFoundException*>(&failure) == nullptr || ShouldTrackDeviceNotFound();
}

RequestProcessor::Response RequestProcessor::_ping(const Request& /*unused*/) const {
    return std::make_unique<PingResponse>();
}

RequestProcessor::Response RequestProcessor::_getVersion(const Request& /*unused*/) const {
    auto versions = _systemInfoHelper->GetOmbraModulesVersion();
    // The app's own version joins the module versions in the same set, under its own key.
    versions.Set(Keys::APP_VERSION, _systemInfoHelper->FormattedAppVersion());
    return std::make_unique<GetVersionResponse>(std::move(versions));
}

RequestProcessor::Response RequestProcessor::_setCodec(const Request& request) const {
    try {
        const auto command = SetCodecCommand::FromPropertySet(request.Message);
        // The initiator is passed on because the server compares it with the package names of the
        // two products to tell a forwarded request.
        const auto result = _setCodecServer->ProcessSetCodecAsync(command.DeviceId(), command.MediaCodecName(),
                                                                  command.Token(), request.Caller.ProcessInitiator());
        // An absent result does not equal OK, so it makes a failed response without a reason.
        return std::make_unique<SetCodecResponse>(result == ISetCodecServer::OK, result);
    } catch (const PropertySetConversionException& failure) {
        // The contents of the refused message go into the report, and the exception goes on to
        // ProcessRequest, which makes the answer.
        Track::Warning({failure, TextsOf(failure.PropertySet())}, "SetCodecInvalid");
        throw;
    }
}

} // namespace Orvex::SpatialCodecs
