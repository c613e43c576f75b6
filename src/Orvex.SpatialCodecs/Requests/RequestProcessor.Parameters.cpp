/*
 * Answers the two commands that read codec parameters and the one that stores test parameters. The
 * reads turn the codec GUID into a codec, refuse one that is not spatial, and ask the manager that
 * keeps its parameters: home theater's directly, the others through _spatialManager. The store
 * parses up to two JSON records, saves them in the chosen manager and then calls
 * RequestParamsChange so that the renderers take them. A record that does not fit is answered
 * here, while other exceptions leave for ProcessRequest.
 */
#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"

#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/AudioConfiguration/Managers/IGreskConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IJuvConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/Contract/ParameterMessages.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Utilities/ValueSetExtensions.h"

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;
using Common::IdentityHelper;
using Common::OrvexCodec;
using Common::Utilities::ValueSetExtensions::GetValue;

// The caller passes the lead because the two commands word it differently, one with a colon and
// one without.
auto NotSupported(std::string_view lead, std::string_view codecGuid) {
    return std::make_unique<ErrorResponse>(
        Format("{}{}", lead, IdentityHelper::GetUnsupportedCodecUserFriendlyName(codecGuid)));
}

// The response type follows from the two argument types, so home theater gets a response
// instantiated with EmptyParams.
template <class InitTimeParams, class RunTimeParams>
auto Configuration(OrvexCodec codec, InitTimeParams initTime, RunTimeParams runTime) {
    return std::make_unique<GetConfigurationResponse<InitTimeParams, RunTimeParams>>(codec, std::move(initTime),
                                                                                     std::move(runTime));
}

/// Raises `JsonSerializationException` for a text that does not fit the record, and `JsonReaderException` for one
/// that is not JSON at all.
template <class Record>
Record ReadTestRecord(std::string_view json) {
    // Both kinds of misfit leave as the one exception type that _setTestParameters catches, with
    // the original failure kept as the cause.
    try {
        return DeserializeJson<Record>(json, {.RefuseUnknownMembers = true});
    } catch (const ArgumentException& failure) {
        // A block checks its own limits as soon as it is read: what breaks them does not fit the member either.
        throw JsonSerializationException(failure.what(), std::current_exception());
    }
}

// An absent text saves nothing, so a request may carry either record alone. Record cannot be
// deduced from the arguments and has to be named in the call.
template <class Record>
void SaveTestRecord(IJuvConfigurationManager& manager, const std::optional<std::string>& json) {
    if (json) {
        manager.SaveTestParameters(ReadTestRecord<Record>(*json));
    }
}

} // namespace

// Everything but the codec for built-in speakers falls through to the FALO manager. The two
// getters sort out home theater and non-spatial codecs before they call this.
IJuvConfigurationManager& RequestProcessor::_spatialManager(OrvexCodec codec) const {
    if (codec == OrvexCodec::OrvexVolaroForBuiltInSpeakers) {
        return *_tumiConfigurationManager;
    }
    return *_faloConfigurationManager;
}

RequestProcessor::Response RequestProcessor::_getConfigurations(const Request& request) const {
    const auto codec = IdentityHelper::GetCodecFromGuid(request.MediaCodecName);
    if (!IdentityHelper::IsSpatialAudioCodec(codec)) {
        return NotSupported("Not supported codec ", request.MediaCodecName);
    }
    // Home theater has a manager of its own, which is asked without a device id; its init-time
    // part is answered empty.
    if (codec == OrvexCodec::OrvexVolaroForHomeTheater) {
        return Configuration(codec, EmptyParams(), _greskConfigurationManager->GetRunTimeParameters());
    }
    // Not const, so that the raw parameters can be moved into the response instead of copied.
    auto records = _spatialManager(codec).GetParameters(request.DeviceId);
    return Configuration(codec, std::move(records.InitTime.Main.RawParams), std::move(records.RunTime.Main.RawParams));
}

RequestProcessor::Response RequestProcessor::_getRuntimeParameters(const Request& request) const {
    const auto codec = IdentityHelper::GetCodecFromGuid(request.MediaCodecName);
    if (!IdentityHelper::IsSpatialAudioCodec(codec)) {
        return NotSupported("Not supported codec: ", request.MediaCodecName);
    }
    Bytes initTime;
    Bytes runTime;
    // The same split as in _getConfigurations, but both parts travel as serialized bytes, and home
    // theater fills its init-time part too.
    if (codec == OrvexCodec::OrvexVolaroForHomeTheater) {
        initTime = _greskConfigurationManager->GetSerializedInitTimeParameters();
        runTime = _greskConfigurationManager->GetSerializedRunTimeParameters();
    } else {
        const auto records = _spatialManager(codec).GetParameters(request.DeviceId);
        initTime = records.InitTime.Main.Serialize();
        runTime = records.RunTime.Main.Serialize();
    }
    Log::Debug("Response for runtime parameters request successfully created.");
    return std::make_unique<GetRuntimeParametersResponse>(request.DeviceId, codec, std::move(initTime),
                                                          std::move(runTime));
}

RequestProcessor::Response RequestProcessor::_setTestParameters(const Request& request) const {
    auto& manager = _spatialManager(IdentityHelper::GetCodecFromGuid(request.MediaCodecName));
    const auto initTimeJson = GetValue<std::string>(request.Message, Keys::INIT_TIME_PARAMS);
    const auto runTimeJson = GetValue<std::string>(request.Message, Keys::RUN_TIME_PARAMS);
    try {
        SaveTestRecord<SpatialSound::FALO::InitTimeParams>(manager, initTimeJson);
        SaveTestRecord<SpatialSound::FALO::RunTimeParams>(manager, runTimeJson);
    } catch (const JsonSerializationException& failure) {
        auto text = Format("SetParameters JSON deserialization error: {}", failure.what());
        Track::Error(failure, "{}", text);
        return std::make_unique<ErrorResponse>(std::move(text));
    }
    // Runs after both saves, so one notification covers both records. The error answer above
    // returns without it.
    RequestParamsChange();
    return std::make_unique<SetParametersResponse>();
}

void RequestProcessor::RequestParamsChange() const {
    // Only the service of the branch taken is resolved, and only at this moment.
    if (_systemInfoHelper->IsZorpSupported()) {
        DependencyManager::Resolve<IPropertyStoreManager>()->WriteAllOmbraParametersForAllEndpoints();
    } else {
        DependencyManager::Resolve<ISpatialAudioConfiguration>()->ReportConfigurationChangedAsync(std::nullopt);
    }
}

} // namespace Orvex::SpatialCodecs
