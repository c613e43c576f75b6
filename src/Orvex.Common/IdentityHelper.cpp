/*
 * Looks up codecs and their names in the header's tables, in the package's resources and in a
 * small table of other makers' formats. An unknown subtype gets a fallback answer instead of an
 * exception.
 */
#include "Orvex.Common/IdentityHelper.h"

#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common {
namespace {

constexpr std::pair<std::string_view, std::string_view> OTHER_MAKERS_FORMATS[] = {
    {Platform::SpatialAudioFormatSubtype::DTSHeadphoneX, "DTS Headphone X"},
    {Platform::SpatialAudioFormatSubtype::DTSXUltra, "DTS X Ultra"},
    {Platform::SpatialAudioFormatSubtype::WindowsSonic, "Windows Sonic"},
};

} // namespace

OrvexCodec IdentityHelper::GetCodecFromGuid(std::string_view guid) {
    // `DTSHeadphoneX` is found in the table and yields `Unsupported`, the same answer as for a
    // subtype that is not found.
    for (const auto& [codec, subtype] : CodecGuids) {
        if (EqualsIgnoreCase(subtype, guid)) {
            return codec;
        }
    }
    return OrvexCodec::Unsupported;
}

bool IdentityHelper::IsSpatialAudioCodec(OrvexCodec codec) {
    return codec == OrvexCodec::OrvexVolaroForHeadphones || codec == OrvexCodec::OrvexVolaroForHomeTheater ||
           codec == OrvexCodec::OrvexVolaroForBuiltInSpeakers;
}

std::optional<std::string> IdentityHelper::GetLocalizedCodecFriendlyName(OrvexCodec codec) {
    // The key is built from the enumerator's name, so renaming an enumerator loses its text. An
    // empty text counts as no name.
    auto name = Platform::Current().Resources->GetString("CodecFriendlyName_" + EnumName(codec));
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

std::string_view IdentityHelper::GetUnsupportedCodecUserFriendlyName(std::string_view guid) {
    for (const auto& [subtype, name] : OTHER_MAKERS_FORMATS) {
        if (subtype == guid) {
            return name;
        }
    }
    return "Unknown";
}

} // namespace Orvex::Common
