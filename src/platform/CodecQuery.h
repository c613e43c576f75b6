#pragma once

#include "base/Enum.h"
#include "base/Interface.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Platform {

enum class CodecKind { Audio, Video };
BOOST_DEFINE_ENUM_CLASS(CodecCategory, Encoder, Decoder)

class ICodecQuery : public Interface {
public:
    /// The display names of the installed codecs that handle the media subtype.
    virtual std::vector<std::string> FindAllAsync(CodecKind kind, CodecCategory category,
                                                  std::string_view subtype) const = 0;
};

} // namespace Orvex::Platform
