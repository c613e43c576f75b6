#include "Orvex.Common/QexUtilities/QexExceptionHelper.h"

#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Qex.h"

#include <algorithm>

namespace Orvex::Common::QexUtilities {
namespace {

struct KnownFailure {
    std::int32_t HResult;
    std::string_view Text;
};

constexpr std::array KNOWN_FAILURES{
    KnownFailure{Platform::RpcError::SERVICE_NOT_AVAILABLE, "Message(ApiService is not available"},
    KnownFailure{Platform::RpcError::HELD_BY_TUNING_TOOL, "QVW is using the API Service exclusively"},
    KnownFailure{Platform::RpcError::SET_FUNCTION_NOT_AVAILABLE, "Message(Set function is not available"},
};

const std::exception& Unwrapped(const std::exception& failure) {
    const auto* inner = dynamic_cast<const ComException*>(InnerExceptionOf(failure));
    return inner ? *inner : failure;
}

} // namespace

QexExceptionHelper::QexExceptionHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _systemInfoHelper(std::move(systemInfoHelper)) {}

TrackParameters QexExceptionHelper::QexExceptionParameters() const {
    if (_systemInfoHelper->IsRetail()) {
        return {};
    }
    return {{"QEX Version", _systemInfoHelper->FormattedQexVersion().value_or("Not resolved")}};
}

void QexExceptionHelper::LogComException(const std::exception& failure, CallSite site) const {
    const auto hresult = GetHResult(failure);
    const auto code = static_cast<std::uint32_t>(hresult);
    const auto known = std::ranges::find(KNOWN_FAILURES, hresult, &KnownFailure::HResult);
    if (known != KNOWN_FAILURES.end()) {
        Log::Error(site, "RPC Exception (0x{:x}): '{}'", code, known->Text);
    } else if (Log::IsEnabled(LogLevel::Error)) {
        // A failure carries no stack. Its handler's leads to the same member of the gateway.
        Log::Error(site, "RPC Exception (0x{:X}): '{}'\n{}", code, Unwrapped(failure).what(),
                   Platform::Current().Diagnostics->DescribeCallStack());
    }
}

std::int32_t QexExceptionHelper::GetHResult(const std::exception& failure) const {
    return HResultOf(Unwrapped(failure));
}

} // namespace Orvex::Common::QexUtilities
