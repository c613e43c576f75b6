/*
 * Derives a settings file's name from its capture's uuid, checks names that come from elsewhere,
 * and computes the checksum that a configuration must match.
 */
#include "Orvex.Common/Phrtf/PhrtfSettings.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Utilities/CryptographyUtils.h"

namespace Orvex::Common::Phrtf {

// The pattern must give names that IsFileName accepts, or GetCachedSettings would reject a saved
// file.
std::string PhrtfSettings::FileNameOf(const Guid& uuid) {
    return Format(Definitions::PHRTF_SETTINGS_FILE, uuid);
}

bool PhrtfSettings::IsFileName(std::string_view name) {
    // The explicit length of 4 keeps the NUL character in the set; without it the view would end
    // at the colon.
    constexpr std::string_view PATH_CHARACTERS("/\\:\0", 4);
    constexpr std::size_t MAX_LENGTH = 200;
    return name.starts_with("phrtf_") && name.ends_with(".json") && name.size() <= MAX_LENGTH &&
           name.find_first_of(PATH_CHARACTERS) == std::string_view::npos;
}

std::optional<std::string> PhrtfSettings::GetFileName() const {
    const auto& metadata = PersonalizedHrtf.Metadata;
    return metadata ? std::optional(FileNameOf(metadata->Uuid)) : std::nullopt;
}

std::string PhrtfSettings::GetChecksum() const {
    return Utilities::CryptographyUtils::GetChecksum(PersonalizedHrtf.VirtualizerParams);
}

} // namespace Orvex::Common::Phrtf
