#pragma once

#include "Orvex.Common/CodecUtilities/ICodecQueryWrapper.h"

namespace Orvex::Common::CodecUtilities {

/// The platform's codec query. When that fails, nothing is found.
class CodecQueryWrapper final : public ICodecQueryWrapper {
public:
    std::vector<CustomCodecInfo> FindAllAsync(Platform::CodecKind kind, Platform::CodecCategory category,
                                              std::string_view subtype) const override;
};

} // namespace Orvex::Common::CodecUtilities
