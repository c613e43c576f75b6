#pragma once

#include "base/Enum.h"

namespace Orvex::Common {

/// The three Volaro kinds are spatial formats, `HalvicDecoder` is the surround decoder, and `Off` is no format at all.
BOOST_DEFINE_ENUM_CLASS(OrvexCodec, Unsupported, OrvexVolaroForHeadphones, OrvexVolaroForHomeTheater,
                        OrvexVolaroForBuiltInSpeakers, HalvicDecoder, Off)

} // namespace Orvex::Common
