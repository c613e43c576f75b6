#pragma once

#include "base/Bytes.h"
#include "parameter-records/IByteWritable.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Orvex::SpatialSound {

/// Appends little-endian values to the caller's bytes, which must outlive it.
class OptionalBinaryWriter {
public:
    explicit OptionalBinaryWriter(Bytes& stream) : _stream(stream) {}

    /// A presence byte, then the value if there is one. A block is validated just before it is written.
    template <class T>
    void Write(const std::optional<T>& param) {
        WriteNonNullable(param.has_value());
        if (!param) {
            return;
        }
        if constexpr (IByteWritable<T>) {
            param->Validate();
            param->Serialize(*this);
        } else {
            WriteNonNullable(*param);
        }
    }

    void WriteNonNullable(bool param) { _stream.push_back(param ? 1 : 0); }
    void WriteNonNullable(std::uint8_t param) { _stream.push_back(param); }
    void WriteNonNullable(std::int32_t param) { WriteNonNullable(static_cast<std::uint32_t>(param)); }
    void WriteNonNullable(std::uint32_t param);

    template <class TEnum>
        requires std::is_enum_v<TEnum>
    void WriteNonNullable(TEnum enumVal) {
        WriteNonNullable(static_cast<std::int32_t>(enumVal));
    }

    /// The text's UTF-8 bytes, with neither length nor terminator.
    void WriteCharacters(std::string_view text);

private:
    Bytes& _stream;
};

} // namespace Orvex::SpatialSound
