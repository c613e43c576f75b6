#include "Orvex.Common/Logger/CloudWatchLogsClient.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common::Logger {
namespace {

std::string ServiceUrl(std::string_view region) {
    const auto replacement =
        Platform::Current().DeploymentSettings->Get(Platform::DeploymentSetting::RemoteLogEndpoint);
    return replacement.value_or(Format("https://logs.{}.amazonaws.com/", region));
}

} // namespace

struct CloudWatchLogsClient::Arguments {
    std::string_view LogGroupName;
    std::optional<std::string_view> LogStreamName;
    std::optional<std::span<const InputLogEvent>> LogEvents;

    static constexpr auto FIELDS = std::tuple{
        Field{"logGroupName", &Arguments::LogGroupName},
        Field{"logStreamName", &Arguments::LogStreamName},
        Field{"logEvents", &Arguments::LogEvents},
    };
};

CloudWatchLogsClient::CloudWatchLogsClient(std::string region, std::string accessKey, std::string secretAccessKey,
                                           std::string logGroupName, std::string logStreamName)
    : _signing{std::move(region), "logs", std::move(accessKey), std::move(secretAccessKey)},
      _url(ServiceUrl(_signing.Region)),
      _logGroupName(std::move(logGroupName)),
      _logStreamName(std::move(logStreamName)) {}

bool CloudWatchLogsClient::TryPut(std::span<const InputLogEvent> events) {
    _hasStream = _hasStream || (_create("CreateLogGroup", {_logGroupName}) &&
                                _create("CreateLogStream", {_logGroupName, _logStreamName}));
    if (!_hasStream) {
        return false;
    }
    const auto outcome = _call("PutLogEvents", {_logGroupName, _logStreamName, events});
    _hasStream = outcome != Outcome::NotFound;
    return outcome == Outcome::Done;
}

CloudWatchLogsClient::Outcome CloudWatchLogsClient::_call(std::string_view action, const Arguments& arguments) const {
    try {
        const auto response = Platform::Current().Http->PostAsync({
            .Url = _url,
            .Headers = {{"Content-Type", "application/x-amz-json-1.1"},
                        {"X-Amz-Target", Format("Logs_20140328.{}", action)}},
            .Body = SerializeJson(arguments, {.OmitNulls = true}),
            .Signing = _signing,
        });
        if (response.StatusCode == 200) {
            return Outcome::Done;
        }
        if (Contains(response.Body, "ResourceAlreadyExistsException")) {
            return Outcome::AlreadyExists;
        }
        return Contains(response.Body, "ResourceNotFoundException") ? Outcome::NotFound : Outcome::Failed;
    } catch (const std::exception&) {
        // Logging this would only give the sink more to fail on.
        return Outcome::Failed;
    }
}

bool CloudWatchLogsClient::_create(std::string_view action, const Arguments& arguments) const {
    const auto outcome = _call(action, arguments);
    return outcome == Outcome::Done || outcome == Outcome::AlreadyExists;
}

} // namespace Orvex::Common::Logger
