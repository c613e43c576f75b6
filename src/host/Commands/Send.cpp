#include "base/Format.h"
#include "base/Text.h"
#include "host/Commands/Commands.h"
#include "host/Commands/Readable.h"
#include "host/Machine/SpatialFormats.h"

namespace Orvex::Host {
namespace {

using Platform::AppServiceConnectionStatus;
using Platform::ValueSet;

/// Leaves room for a request that itself waits in vain for another package, more than once.
constexpr std::chrono::seconds ANSWER_PATIENCE{25};
constexpr std::chrono::seconds CLOSE_PATIENCE{2};

std::string ValueOf(std::string_view key, std::string_view written) {
    if (written.starts_with('@')) {
        try {
            return DecodeText(ReadFile(written.substr(1)));
        } catch (const Exception& failure) {
            throw UsageException(Format("{}: {}", key, failure.what()));
        }
    }
    const auto* format = key == "MediaCodecName" ? FindFormatByName(written) : nullptr;
    return std::string(format ? format->Subtype : written);
}

ValueSet MessageOf(const SendOptions& options) {
    ValueSet message{{"Command", options.Command}};
    for (const std::string_view argument : options.Values) {
        const auto equals = argument.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            throw UsageException(Format("send: '{}' is not KEY=VALUE", argument));
        }
        const auto key = argument.substr(0, equals);
        message.Set(key, ValueOf(key, argument.substr(equals + 1)));
    }
    return message;
}

ExitCode Report(const Platform::AppServiceResponse& answer, bool asJson) {
    if (asJson) {
        Print(answer.Message ? Wire::AnswerLine("1", *answer.Message) : Wire::StatusLine("1", answer.Status));
    } else if (answer.Message) {
        Print(ReadableMessage(*answer.Message));
    }
    if (!answer.Message) {
        PrintProblem(Format("send: no answer ({})", answer.Status));
        return ExitCode::NoAnswer;
    }
    const auto status = answer.Message->TryGet<std::string>("Status");
    return status == "OK" || status == "Ok" ? ExitCode::Done : ExitCode::ErrorAnswer;
}

ExitCode Report(AppServiceConnectionStatus refusal, bool asJson) {
    if (asJson) {
        Print(Wire::OpenAnswerLine(refusal));
    }
    PrintProblem(Format("send: the app service did not open ({})", refusal));
    return ExitCode::NoAnswer;
}

} // namespace

// Either way the command ends only when the request's after-effects are over, so the next command sees them.
ExitCode Send(const Invocation& invocation, const SendOptions& options) {
    auto message = MessageOf(options);
    auto manifest = invocation.ReadManifest();
    const auto service = manifest.AppServicesOf(invocation.PackageFamilyName()).front().Name;

    if (const auto server = invocation.ConnectToServer()) {
        const auto status = server->Open({service, options.Caller}, ANSWER_PATIENCE);
        const auto code = status == AppServiceConnectionStatus::Success
                              ? Report(server->Send(message, ANSWER_PATIENCE), options.Json)
                              : Report(status, options.Json);
        server->Close(CLOSE_PATIENCE);
        return code;
    }

    auto& runtime = invocation.StartRuntime(std::move(manifest));
    auto session = runtime.Activator().OpenAppService(service, options.Caller);
    const auto code = session ? Report(session->Send(std::move(message)), options.Json)
                              : Report(AppServiceConnectionStatus::AppServiceUnavailable, options.Json);
    session.reset();
    runtime.Finish();
    return code;
}

} // namespace Orvex::Host
