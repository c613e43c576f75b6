#include "host/Machine/ValueForms.h"

#include "base/Format.h"
#include "base/Text.h"
#include "host/Machine/SpatialFormats.h"

namespace Orvex::Host::Form {
namespace {

template <class T>
T Expect(const JsonReader& reader, std::optional<T> value, std::string_view what) {
    if (!value) {
        reader.Fail(Format("Expected {}", what));
    }
    return std::move(*value);
}

template <class T>
std::optional<T> ParseHexNumber(std::string_view text) {
    return ParseDigits<T>(text.starts_with("0x") || text.starts_with("0X") ? text.substr(2) : text, 16);
}

} // namespace

Platform::PackageVersion Version::Read(const JsonReader& reader) {
    return Expect(reader, Platform::PackageVersion::TryParse(reader.Text()), "a version such as \"10.0.26100.1\"");
}

std::uint16_t UsbId::Read(const JsonReader& reader) {
    return Expect(reader, ParseHexNumber<std::uint16_t>(reader.Text()), "four hexadecimal digits such as \"0E6F\"");
}

std::int32_t HResult::Read(const JsonReader& reader) {
    return static_cast<std::int32_t>(
        Expect(reader, ParseHexNumber<std::uint32_t>(reader.Text()), "an HRESULT such as \"0x800706BA\""));
}

Bytes HexBytes::Read(const JsonReader& reader) {
    return Expect(reader, ParseHex(reader.Text()), "pairs of hexadecimal digits");
}

std::string FormatName::Read(const JsonReader& reader) {
    if (const auto* format = FindFormatByName(reader.Text())) {
        return std::string(format->Subtype);
    }
    std::string names;
    for (const auto& format : SPATIAL_FORMATS) {
        names.append(names.empty() ? "" : ", ").append(format.Name);
    }
    reader.Fail(Format("Expected one of {}", names));
}

std::vector<std::string> FormatNames::Read(const JsonReader& reader) {
    std::vector<std::string> subtypes(reader.ItemCount());
    for (std::size_t index = 0; index < subtypes.size(); ++index) {
        subtypes[index] = FormatName::Read(reader.Item(index));
    }
    return subtypes;
}

std::string EmbeddedJson::Read(const JsonReader& reader) {
    if (!reader.IsObject() && !reader.IsText()) {
        reader.Fail("Expected an object or a text");
    }
    return reader.IsText() ? reader.Text() : JsonText(reader.Value());
}

std::string Id::Read(const JsonReader& reader) {
    auto id = reader.Text();
    if (id.empty()) {
        reader.Fail("Expected a text that is not empty");
    }
    return id;
}

} // namespace Orvex::Host::Form
