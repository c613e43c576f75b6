/*
 * Appends integers and text to the end of the caller's bytes.
 */
#include "parameter-records/OptionalBinaryWriter.h"

#include <boost/endian/conversion.hpp>

#include <array>

namespace Orvex::SpatialSound {

void OptionalBinaryWriter::WriteNonNullable(std::uint32_t param) {
    std::array<std::uint8_t, sizeof(param)> bytes{};
    // Fixes the byte order whatever the host's own: 258 becomes 2, 1, 0, 0.
    boost::endian::store_little_u32(bytes.data(), param);
    _stream.insert(_stream.end(), bytes.begin(), bytes.end());
}

void OptionalBinaryWriter::WriteCharacters(std::string_view text) {
    const auto bytes = AsBytes(text);
    _stream.insert(_stream.end(), bytes.begin(), bytes.end());
}

} // namespace Orvex::SpatialSound
