#pragma once

#include "base/Exception.h"
#include "base/Interface.h"
#include "platform/ValueSet.h"

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::SpatialCodecs::Configuration {

/// For other packages that check a request before they send it.
class RequestValidationUtilities final : public Interface {
public:
    static constexpr std::string_view RUNTIME_CLASS_NAME =
        "Orvex.SpatialCodecs.Configuration.RequestValidationUtilities";

    /// A view of the required keys that the message lacks at the time of each walk. It refers to both arguments.
    static auto GetMissingRequiredKeys(const std::vector<std::string>* requiredKeys,
                                       const Platform::ValueSet& message) {
        if (requiredKeys == nullptr) {
            throw ArgumentNullException("Value cannot be null. (Parameter 'source')");
        }
        // Not a filter view, which would remember where its first walk began.
        const auto keyIfMissing = [&message](const std::string& key) {
            return std::span(&key, message.Contains(key) ? 0 : 1);
        };
        return *requiredKeys | std::views::transform(keyIfMissing) | std::views::join;
    }

    static std::string GetMissingRequiredKeysString(std::ranges::input_range auto&& keys) {
        std::string text = "missing required keys: ";
        std::string_view separator;
        for (const auto& key : keys) {
            text.append(std::exchange(separator, ",")).append(key);
        }
        return text;
    }
};

} // namespace Orvex::SpatialCodecs::Configuration
