/*
 * Computes a checksum of text by reducing it to ASCII and hashing the result with MD5 from the
 * system's OpenSSL library. Serializable objects are turned into their JSON text first and take
 * the same path.
 */
#include "Orvex.Common/Utilities/CryptographyUtils.h"

#include "Orvex.Common/Utilities/OpenSsl.h"
#include "base/Bytes.h"
#include "base/Exception.h"

#include <openssl/md5.h>

#include <array>

namespace Orvex::Common::Utilities::CryptographyUtils {
namespace {

Bytes ToAscii(std::string_view text) {
    Bytes ascii;
    ascii.reserve(text.size());
    for (const auto byte : AsBytes(text)) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them gives
        // one "?" per character: "é" is C3 A9, where C3 becomes "?" and A9 is dropped.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii.push_back(byte < 0x80 ? byte : '?');
        }
    }
    return ascii;
}

} // namespace

std::string GetChecksum(std::string_view json) {
    const auto ascii = ToAscii(json);
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    const auto& ssl = OpenSsl::Library();
    if (ssl.Digest(ascii.data(), ascii.size(), digest.data(), nullptr, ssl.Md5(), nullptr) != 1) {
        throw NotSupportedException("The system's cryptography library does not offer MD5");
    }
    return ToHex(digest);
}

std::string GetChecksum(const Json::IJsonSerializable& content) {
    return GetChecksum(content.Serialize());
}

} // namespace Orvex::Common::Utilities::CryptographyUtils
