#include "host/Commands/Readable.h"

#include "base/Format.h"
#include "base/Text.h"
#include "host/Machine/SpatialFormats.h"
#include "host/ReadableJson.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

struct ReadableValue {
    std::string operator()(std::monostate /*null*/) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(const std::string& text) const { return ReadableText(text, ""); }
    std::string operator()(const Bytes& image) const { return ReadableImage(image, "  "); }
};

} // namespace

std::string ReadableImage(ByteSpan image, const std::string& margin) {
    constexpr std::size_t BYTES_A_LINE = 32;
    auto text = Format("{} bytes", image.size());
    for (std::size_t start = 0; start < image.size(); start += BYTES_A_LINE) {
        text += image.size() <= BYTES_A_LINE ? "  " : "\n" + margin;
        text += ToHex(image.subspan(start, std::min(BYTES_A_LINE, image.size() - start)));
    }
    return text;
}

std::string ReadableText(const std::string& text, const std::string& margin) {
    if (const auto* format = FindFormatBySubtype(text)) {
        return std::string(format->Name);
    }
    try {
        return text.starts_with('{') || text.starts_with('[') ? ReadableJson(ParseJson(text), margin) : text;
    } catch (const JsonException&) {
        return text;
    }
}

std::string ReadableMessage(const Platform::ValueSet& message) {
    std::string text;
    for (const auto& [key, value] : message) {
        text += Format("{}: {}\n", key, std::visit(ReadableValue(), value));
    }
    return text;
}

} // namespace Orvex::Host
