#pragma once

#include "base/JsonReader.h"
#include "base/JsonWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex::Common::Phrtf {

/// A version of two to four numbers. It keeps their count: "1.2" is not "1.2.0".
struct DottedVersion {
    std::vector<std::int32_t> Numbers{0, 0};

    std::string ToString() const;

    void WriteJson(const JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

    bool operator==(const DottedVersion&) const = default;
};

} // namespace Orvex::Common::Phrtf
