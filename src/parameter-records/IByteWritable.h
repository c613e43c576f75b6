#pragma once

namespace Orvex::SpatialSound {

class OptionalBinaryWriter;

/// A record, or a block of one, that checks its own limits and writes its own image. A concept rather than a base with
/// virtual functions, so that records stay plain values.
template <class T>
concept IByteWritable = requires(const T& block, OptionalBinaryWriter& writer) {
    block.Serialize(writer);
    block.Validate();
};

} // namespace Orvex::SpatialSound
