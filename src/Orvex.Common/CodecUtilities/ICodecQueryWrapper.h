/*
 * The query that `CodecDetectionHelper` depends on. Despite its name, `FindAllAsync` hands back
 * the finished list, not a future to wait for.
 */
#pragma once

#include "Orvex.Common/CodecUtilities/CustomCodecInfo.h"
#include "platform/CodecQuery.h"

namespace Orvex::Common::CodecUtilities {

class ICodecQueryWrapper : public Interface {
public:
    virtual std::vector<CustomCodecInfo> FindAllAsync(Platform::CodecKind kind, Platform::CodecCategory category,
                                                      std::string_view subtype) const = 0;
};

} // namespace Orvex::Common::CodecUtilities
