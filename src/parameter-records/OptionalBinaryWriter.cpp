#include "parameter-records/OptionalBinaryWriter.h"

namespace Orvex::SpatialSound {

void OptionalBinaryWriter::WriteNonNullable(std::uint32_t param) {
    for (const int shift : {0, 8, 16, 24}) {
        _stream.push_back(static_cast<std::uint8_t>(param >> shift));
    }
}

void OptionalBinaryWriter::WriteCharacters(std::string_view text) {
    const auto bytes = AsBytes(text);
    _stream.insert(_stream.end(), bytes.begin(), bytes.end());
}

} // namespace Orvex::SpatialSound
