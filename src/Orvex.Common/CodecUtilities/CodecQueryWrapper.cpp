/*
 * Turns the names from the platform's codec query into records marked as installed, since the
 * query lists just what is present.
 */
#include "Orvex.Common/CodecUtilities/CodecQueryWrapper.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"

namespace Orvex::Common::CodecUtilities {

std::vector<CustomCodecInfo> CodecQueryWrapper::FindAllAsync(Platform::CodecKind kind, Platform::CodecCategory category,
                                                             std::string_view subtype) const {
    std::vector<CustomCodecInfo> codecs;
    try {
        for (auto& name : Platform::Current().Codecs->FindAllAsync(kind, category, subtype)) {
            codecs.push_back({.isInstalled = true, .codecName = std::move(name)});
        }
    } catch (const std::exception& failure) {
        // The failure stops here, so a caller cannot tell it from a query without matches.
        Log::Debug(failure, "Something unexpected happened during query for all installed codecs");
    }
    return codecs;
}

} // namespace Orvex::Common::CodecUtilities
