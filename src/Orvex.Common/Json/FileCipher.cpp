/*
 * Seals a text for one file and opens it again, with a key that the files of a folder share.
 * `Encipher` draws a nonce and joins the parts that `Decipher` later cuts apart. Both go through
 * `Transform`, which gets the key from `KeyFor` and drives OpenSSL in either direction. A step
 * that fails there ends in `CryptographicException`, and no partial text is returned.
 */
#include "Orvex.Common/Json/FileCipher.h"

#include "Orvex.Common/Utilities/OpenSsl.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Format.h"
#include "platform/Platform.h"
#include "platform/Threading.h"

#include <memory>
#include <mutex>

namespace Orvex::Common::Json::FileCipher {
namespace {

namespace fs = std::filesystem;
using Utilities::OpenSsl;

constexpr std::string_view KEY_FILE_NAME = "encoding.key";
constexpr std::string_view KEY_SEMAPHORE_NAME = "Aurisyn_EncodingKey";
constexpr char FORM_VERSION = 1;
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

enum class Direction { Decipher, Encipher };

unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (OpenSsl::Library().RandomBytes(Writable(bytes), static_cast<int>(count)) != 1) {
        throw CryptographicException("The system has no random numbers to give");
    }
    return bytes;
}

std::string KeyFor(const fs::path& file, Direction direction) {
    const auto path = file.parent_path() / KEY_FILE_NAME;
    // Two first writers must agree on one key.
    const auto semaphore = Platform::Current().Semaphores->Open(KEY_SEMAPHORE_NAME);
    const std::lock_guard lock(*semaphore);
    auto key = ReadFileIfExists(path);
    // Only a writer makes a key, since a fresh one could not open a file that already exists. A
    // key of the wrong size is refused below, not replaced, because a new one would leave the
    // folder's older files unreadable.
    if (!key && direction == Direction::Encipher) {
        key = RandomBytes(KEY_SIZE);
        ReplaceFile(path, *key, {.Mode = 0600});
    }
    if (!key || key->size() != KEY_SIZE) {
        throw CryptographicException(Format("The key '{}' is missing or damaged", path));
    }
    return *key;
}

/// Enciphering fills the tag in; deciphering checks it.
std::string Transform(Direction direction, const fs::path& file, std::string_view nonce, std::string_view input,
                      std::string& tag) {
    const auto key = KeyFor(file, direction);
    const auto name = file.filename().native();
    const bool enciphers = direction == Direction::Encipher;
    const auto& ssl = OpenSsl::Library();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(ssl.FreeCipher)> owner(ssl.NewCipher(), ssl.FreeCipher);
    auto* cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    const auto feed = [&](unsigned char* to, std::string_view from) {
        // OpenSSL takes lengths as `int`, so a longer input fails here instead of being cut by the
        // cast.
        return std::in_range<int>(from.size()) &&
               ssl.FeedCipher(cipher, to, &length, AsBytes(from).data(), static_cast<int>(from.size())) == 1;
    };

    // The order matters: key and nonce, then the name, whose null output marks it as data that is
    // authenticated but not enciphered, then the text. The expected tag must be set before
    // `FinishCipher`, which checks it, while a new tag can be read only afterwards. Until
    // `FinishCipher` succeeds, deciphered output is unverified.
    const bool isDone = cipher != nullptr &&
                        ssl.StartCipher(cipher, ssl.Aes256Gcm(), nullptr, AsBytes(key).data(), AsBytes(nonce).data(),
                                        enciphers ? 1 : 0) == 1 &&
                        feed(nullptr, name) && feed(Writable(output), input) &&
                        (enciphers || ssl.ControlCipher(cipher, EVP_CTRL_AEAD_SET_TAG, TAG_SIZE, tag.data()) == 1) &&
                        ssl.FinishCipher(cipher, Writable(output) + output.size(), &length) == 1 &&
                        (!enciphers || ssl.ControlCipher(cipher, EVP_CTRL_AEAD_GET_TAG, TAG_SIZE, tag.data()) == 1);
    if (!isDone) {
        throw CryptographicException(Format("Could not {} '{}'", enciphers ? "encipher" : "decipher", file));
    }
    return output;
}

} // namespace

std::string Encipher(std::string_view text, const fs::path& file) {
    // Drawn anew for each text, because GCM loses its protection when a nonce repeats under one
    // key.
    const auto nonce = RandomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    const auto enciphered = Transform(Direction::Encipher, file, nonce, text, tag);
    // GCM adds no padding, so a text of 5 bytes gives 1 + 12 + 5 + 16 = 34 bytes.
    return FORM_VERSION + nonce + enciphered + tag;
}

std::string Decipher(std::string_view content, const fs::path& file) {
    if (content.empty()) {
        return {};
    }
    // The least size is 29 bytes, the form of an empty text. The check also keeps the cuts below
    // within the content.
    if (content.size() < 1 + NONCE_SIZE + TAG_SIZE || content.front() != FORM_VERSION) {
        throw CryptographicException(Format("'{}' is not an encoded file", file));
    }
    std::string tag(content.substr(content.size() - TAG_SIZE));
    content.remove_prefix(1);
    content.remove_suffix(TAG_SIZE);
    return Transform(Direction::Decipher, file, content.substr(0, NONCE_SIZE), content.substr(NONCE_SIZE), tag);
}

} // namespace Orvex::Common::Json::FileCipher
