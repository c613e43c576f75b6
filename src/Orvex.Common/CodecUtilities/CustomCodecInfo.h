#pragma once

#include <string>

namespace Orvex::Common::CodecUtilities {

enum class CodecType { OrvexHalvic, MsftHalvic, OrvexAc4 };

struct CustomCodecInfo {
    bool isInstalled = false;
    /// The decoder's display name.
    std::string codecName;
    bool isStateChanged = false;
};

} // namespace Orvex::Common::CodecUtilities
