#pragma once

#include "base/Guid.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

#include <cstdint>

// For a field table: `Field{"uuid", &Metadata::Uuid}.Via<GuidConverter>()`.
namespace Orvex::Common::Json {

/// Writes the hyphenated lower-case form, and reads every text form.
struct GuidConverter {
    static void Write(const JsonWriter& writer, const Guid& value);
    static Guid Read(const JsonReader& reader);
};

/// Writes four upper-case digits. Reads the token's text in base 16, so the number 1118 is 0x1118.
struct HexToUshortConverter {
    static void Write(const JsonWriter& writer, std::uint16_t value);
    static std::uint16_t Read(const JsonReader& reader);
};

} // namespace Orvex::Common::Json
