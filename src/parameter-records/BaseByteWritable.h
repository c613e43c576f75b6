#pragma once

#include "base/Bytes.h"
#include "parameter-records/IByteWritable.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Orvex {
class JsonReader;
class JsonWriter;
} // namespace Orvex

namespace Orvex::SpatialSound {

/// The operations of every record and block, all driven by its `Layout` (see Layout.h). It has no state: a record is an
/// aggregate, built as `MixMatrix{.Coefficients = {16384, 0}}`.
///
/// A broken limit raises `ArgumentException` or `ArgumentOutOfRangeException`.
template <class Record>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): a record is an aggregate, so its base declares none
struct BaseByteWritable {
    /// Appends the image. What was appended before a failure stays, and is of no use.
    void Serialize(OptionalBinaryWriter& writer) const;

    /// The image alone, as a renderer reads it.
    Bytes ToImage() const;

    /// Checks the record's own limits. Its blocks are checked as they are written.
    void Validate() const;

    void WriteJson(const JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

    std::size_t Hash() const;
    bool operator==(const BaseByteWritable&) const = default;
};

/// The length of a list as images hold it.
constexpr std::uint32_t CountOf(const auto& list) {
    return static_cast<std::uint32_t>(list.size());
}

/// The length of a text as images hold it: in UTF-16 code units, although its bytes are UTF-8.
std::uint32_t CharacterCountOf(std::string_view text);

namespace FALO {}
namespace GRESK {}

} // namespace Orvex::SpatialSound

namespace Orvex {
namespace FALO = SpatialSound::FALO;
namespace GRESK = SpatialSound::GRESK;
} // namespace Orvex

template <class Record>
    requires std::derived_from<Record, Orvex::SpatialSound::BaseByteWritable<Record>>
struct std::hash<Record> {
    std::size_t operator()(const Record& record) const { return record.Hash(); }
};
