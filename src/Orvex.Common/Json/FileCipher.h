#pragma once

#include "base/Exception.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvex::Common::Json {

using CryptographicException = ExceptionKind<"CryptographicException", Exception, 0x80131430>;

/// The encoded form of a file: a version byte, a nonce, the text under AES-256-GCM, and the tag, which also covers the
/// file's name. The key is made when the first file of a folder is written, and lies beside it for its owner alone.
namespace FileCipher {

std::string Encipher(std::string_view text, const std::filesystem::path& file);

/// Raises `CryptographicException` for content that was changed, renamed, or written under another key.
std::string Decipher(std::string_view content, const std::filesystem::path& file);

} // namespace FileCipher
} // namespace Orvex::Common::Json
