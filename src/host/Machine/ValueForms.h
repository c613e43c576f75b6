#pragma once

#include "base/Bytes.h"
#include "base/JsonReader.h"
#include "platform/PackageVersion.h"

#include <cstdint>
#include <string>
#include <vector>

/// How machine.json spells the values that JSON has no form for. It is only ever read, so these have no `Write`.
namespace Orvex::Host::Form {

struct Version {
    static Platform::PackageVersion Read(const JsonReader& reader);
};

/// Four hexadecimal digits at most.
struct UsbId {
    static std::uint16_t Read(const JsonReader& reader);
};

/// Hexadecimal, with or without "0x".
struct HResult {
    static std::int32_t Read(const JsonReader& reader);
};

struct HexBytes {
    static Bytes Read(const JsonReader& reader);
};

/// A format's name, kept as its subtype.
struct FormatName {
    static std::string Read(const JsonReader& reader);
};

struct FormatNames {
    static std::vector<std::string> Read(const JsonReader& reader);
};

/// An object, kept as its JSON text; or a text, kept as it is, which need not be JSON.
struct EmbeddedJson {
    static std::string Read(const JsonReader& reader);
};

/// A text that is not empty.
struct Id {
    static std::string Read(const JsonReader& reader);
};

} // namespace Orvex::Host::Form
