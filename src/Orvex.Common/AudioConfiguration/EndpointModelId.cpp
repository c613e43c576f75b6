#include "Orvex.Common/AudioConfiguration/EndpointModelId.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <re2/re2.h>

namespace Orvex::Common::AudioConfiguration {
namespace {

const LazyRE2 USB_ID{"(?i)VID_([0-9A-F]{4}).PID_([0-9A-F]{4})"};
// The four digits before the vendor id say who assigned it.
const LazyRE2 BLUETOOTH_ID{"(?i)VID&[0-9A-F]{4}([0-9A-F]{4})_PID&([0-9A-F]{4})"};

std::optional<EndpointModelId> Find(std::string_view text, const RE2& pattern) {
    EndpointModelId id;
    const bool isFound = RE2::PartialMatch({text.data(), text.size()}, pattern, RE2::Hex(&id.Vid), RE2::Hex(&id.Pid));
    return isFound ? std::optional(id) : std::nullopt;
}

} // namespace

std::optional<EndpointModelId> EndpointModelId::TryParse(std::string_view modelString) {
    static const RE2& pattern = *new RE2("(?i)" + fmt::format(MODEL_STRING_FORMAT, ID_REGEX_GROUP, ID_REGEX_GROUP));
    return Find(modelString, pattern);
}

EndpointModelId EndpointModelId::FromHardwareId(std::string_view hardwareId) {
    // Built-in devices, which most requests are about, never pay for compiling the patterns.
    if (!ContainsIgnoreCase(hardwareId, "VID")) {
        return {};
    }
    const auto usb = Find(hardwareId, *USB_ID);
    return usb ? *usb : Find(hardwareId, *BLUETOOTH_ID).value_or(EndpointModelId());
}

std::string EndpointModelId::ToString() const {
    return fmt::format(MODEL_STRING_FORMAT, fmt::format("{:04X}", Vid), fmt::format("{:04X}", Pid));
}

} // namespace Orvex::Common::AudioConfiguration
