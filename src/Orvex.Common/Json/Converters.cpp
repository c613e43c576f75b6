/*
 * Converts GUIDs and 16-bit hexadecimal numbers to and from JSON text, and reports a value that
 * does not parse through the reader's `Fail`.
 */
#include "Orvex.Common/Json/Converters.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Orvex::Common::Json {

void GuidConverter::Write(const JsonWriter& writer, const Guid& value) {
    writer.Text(value.ToString());
}

Guid GuidConverter::Read(const JsonReader& reader) {
    const auto value = reader.IsText() ? Guid::TryParse(reader.Text()) : std::nullopt;
    if (!value) {
        reader.Fail("Expected a GUID");
    }
    return *value;
}

void HexToUshortConverter::Write(const JsonWriter& writer, std::uint16_t value) {
    writer.Text(Format("{:04X}", value));
}

std::uint16_t HexToUshortConverter::Read(const JsonReader& reader) {
    // Lower-casing first lets `0X` pass as a prefix too: "0X1F" becomes "0x1f", then the digits
    // "1f", which are 31.
    const auto text = ToLower(reader.Text());
    const auto value = ParseDigits<std::uint16_t>(std::string_view(text).substr(text.starts_with("0x") ? 2 : 0), 16);
    if (!value) {
        reader.Fail("Expected a hexadecimal number from 0000 to FFFF");
    }
    return *value;
}

} // namespace Orvex::Common::Json
