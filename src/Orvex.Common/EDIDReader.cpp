#include "Orvex.Common/EDIDReader.h"

#include "Orvex.Common/Logger/Log.h"
#include "base/Exception.h"
#include "platform/DisplayMonitors.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>

namespace Orvex::Common {
namespace {

using enum EdidReader::KiroProfile;

constexpr std::size_t BLOCK_SIZE = 128;
constexpr std::uint8_t CTA_TAG = 0x02;
constexpr std::uint8_t CTA_REVISION = 0x03;
constexpr std::size_t CTA_HEADER_SIZE = 4;

constexpr int DATA_BLOCK_TAG_SHIFT = 5;
constexpr std::uint8_t DATA_BLOCK_LENGTH_MASK = 0x1F;
constexpr int AUDIO_DATA_BLOCK = 1;

constexpr std::size_t AUDIO_DESCRIPTOR_SIZE = 3;
constexpr std::uint8_t AUDIO_FORMAT_MASK = 0x78;
constexpr std::uint8_t KIRO_AUDIO_FORMAT = 12 << 3;
constexpr std::uint8_t PROFILE_CODE_MASK = 0x1F;

constexpr std::array PROFILES{KiroProfile1, KiroProfile2, KiroProfile3, KiroProfile4};

/// The display supplies every offset and length, so none is trusted.
std::uint8_t ByteAt(ByteSpan edid, std::size_t offset) {
    if (offset >= edid.size()) {
        throw IndexOutOfRangeException(Format("Byte {} is past the end of an EDID of {} bytes", offset, edid.size()));
    }
    return edid[offset];
}

} // namespace

Bytes EdidReader::GetEdid(const Windows::Devices::Enumeration::IDeviceInformation& deviceInfo) {
    auto monitor = Platform::Current().Displays->FromInterfaceIdAsync(deviceInfo.Id());
    return std::move(Require(monitor, "The display monitor").Edid);
}

EdidReader::KiroProfile
EdidReader::GetKiroProfileAsync(const Windows::Devices::Enumeration::IDeviceInformation& deviceInfo) {
    const auto profile = GetKiroProfile(GetEdid(deviceInfo));
    Log::Debug("Device Name {} : Device Id{} : KiroProfile {}", deviceInfo.Name(), deviceInfo.Id(), profile);
    return profile;
}

EdidReader::KiroProfile EdidReader::GetKiroProfile(ByteSpan edid) {
    auto result = NoKiroProfile;
    for (auto block = BLOCK_SIZE; block < edid.size(); block += BLOCK_SIZE) {
        if (ByteAt(edid, block) != CTA_TAG || ByteAt(edid, block + 1) != CTA_REVISION) {
            continue;
        }
        if (const std::size_t timingsOffset = ByteAt(edid, block + 2); timingsOffset > CTA_HEADER_SIZE) {
            result = _getKiroProfileFromDataBlockCollection(edid, block + CTA_HEADER_SIZE, block + timingsOffset);
        }
    }
    return result;
}

EdidReader::KiroProfile EdidReader::_getKiroProfileFromDataBlockCollection(ByteSpan bytes, std::size_t start,
                                                                           std::size_t end) {
    for (auto next = start; next < end;) {
        const auto header = ByteAt(bytes, next);
        const auto payload = next + 1;
        next = payload + (header & DATA_BLOCK_LENGTH_MASK);
        if (header >> DATA_BLOCK_TAG_SHIFT != AUDIO_DATA_BLOCK) {
            continue;
        }
        for (auto descriptor = payload; descriptor < next; descriptor += AUDIO_DESCRIPTOR_SIZE) {
            if ((ByteAt(bytes, descriptor) & AUDIO_FORMAT_MASK) == KIRO_AUDIO_FORMAT) {
                Log::Debug("Orvex Lossa and Orvex Kiro");
                return _getKiroProfile(ByteAt(bytes, descriptor + 2));
            }
        }
    }
    return NoKiroProfile;
}

EdidReader::KiroProfile EdidReader::_getKiroProfile(std::uint8_t code) {
    const auto* const profile = std::ranges::find(PROFILES, static_cast<KiroProfile>(code & PROFILE_CODE_MASK));
    if (profile == PROFILES.end()) {
        Log::Debug("Incorrect value of byte 3 of Short Audio Descriptor");
        return NoKiroProfile;
    }
    Log::Debug("Kiro profile {}", profile - PROFILES.begin() + 1);
    return *profile;
}

} // namespace Orvex::Common
