/*
 * Reads and writes the start-up configuration as JSON in the local cache folder. `Load` fetches
 * the text under a named semaphore and parses it after letting go; `SaveCustomConfiguration`
 * builds its text first and takes the same semaphore for the write alone. `Document` is the file's
 * shape in both directions, and a default-constructed one supplies the values for a blank file as
 * well as the baseline that saving subtracts.
 */
#include "Orvex.Common/CommonStartupConfiguration.h"

#include "Orvex.Common/Logger/Log.h"
#include "base/Files.h"
#include "base/Text.h"
#include "platform/Threading.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <mutex>

namespace Orvex::Common {

// A value equal to its initialiser here is not written, so changing an initialiser also changes
// what files already saved mean.
struct CommonStartupConfiguration::Document {
    std::optional<Logger::StructuredLoggerConfiguration> StructuredLogger{std::in_place};
    std::optional<Logger::EtwLoggerConfiguration> EtwLogger{std::in_place};
    std::optional<bool> PlayerDebugWindowEnabled = false;

    static constexpr auto FIELDS = std::tuple{
        Field{"StructuredLoggerConfiguration", &Document::StructuredLogger},
        Field{"EtwLoggerConfiguration", &Document::EtwLogger},
        Field{"PlayerDebugWindowEnabled", &Document::PlayerDebugWindowEnabled},
    };
};

namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view configFileName) {
    return Format("{}/{}", Platform::Current().ApplicationData->LocalCacheFolder(), configFileName);
}

// One semaphore for all file names, so work on two different files also takes turns.
std::unique_ptr<Platform::INamedSemaphore> OpenSemaphore() {
    return Platform::Current().Semaphores->Open(CommonStartupConfiguration::CONFIG_SEMAPHORE_NAME);
}

/// Empty in the cases that mean the defaults.
std::string ReadConfiguration(const fs::path& path, CallSite site = {}) {
    // Declared before the lock, so that the lock is released before the semaphore goes away.
    const auto semaphore = OpenSemaphore();
    const std::lock_guard lock(*semaphore);
    try {
        if (auto text = ReadFileIfExists(path)) {
            return DecodeText(std::move(*text));
        }
        // A missing file is normal, a missing folder is not. The `error_code` overload keeps the
        // check itself from throwing; if it fails, the folder counts as missing.
        if (std::error_code ignored; !fs::is_directory(path.parent_path(), ignored)) {
            ThrowFileError(ENOENT, "open", path);
        }
        Log::Debug(site, "Common Startup Configuration file not found");
    } catch (const UnauthorizedAccessException& failure) {
        Log::Error({failure, site}, "Accesss to Common Startup Configuration file denied");
    } catch (const ArgumentException& failure) {
        Log::Error({failure, site}, "Incorrect path to Common Startup Configuration file provided");
    }
    return {};
}

// Both sides of the comparison in `SaveCustomConfiguration` go through here, so they are written
// with the same options and differ just in their values.
template <class T>
JsonValue TreeOf(const T& value) {
    JsonValue tree;
    WriteJson(JsonWriter(tree, {.EnumsAsNames = true, .OmitNulls = true}), value);
    return tree;
}

// Goes down into nested objects: {"a":1,"b":{"c":2,"d":3}} against {"a":1,"b":{"c":2,"d":4}}
// leaves {"b":{"d":3}}. A name without a default is compared with null and so kept.
JsonValue WithoutDefaults(const JsonValue& object, const JsonValue& defaults) {
    auto rest = JsonValue::object();
    for (const auto& [name, value] : object.items()) {
        if (const auto byDefault = defaults.value(name, JsonValue()); value != byDefault) {
            rest[name] = value.is_object() ? WithoutDefaults(value, byDefault) : value;
        }
    }
    return rest;
}

} // namespace

CommonStartupConfiguration::CommonStartupConfiguration(Document document)
    : _structuredLoggerConfiguration(std::move(document.StructuredLogger)),
      _etwLoggerConfiguration(document.EtwLogger),
      _playerDebugWindowEnabled(document.PlayerDebugWindowEnabled) {}

std::shared_ptr<CommonStartupConfiguration> CommonStartupConfiguration::Load(std::string_view configFileName) {
    const auto path = PathOf(configFileName);
    const auto text = ReadConfiguration(path);
    // The exceptions below keep their type and gain the path, so existing handlers still match.
    const auto naming = [&](const std::exception& failure) {
        return Format("Could not load '{}': {}", path, failure.what());
    };
    try {
        auto document = Trim(text).empty() ? std::nullopt : DeserializeJson<std::optional<Document>>(text);
        // The constructor is private, which rules out `make_shared`.
        return std::shared_ptr<CommonStartupConfiguration>(
            new CommonStartupConfiguration(document ? std::move(*document) : Document{}));
    } catch (const JsonReaderException& failure) {
        throw JsonReaderException(naming(failure));
    } catch (const JsonSerializationException& failure) {
        throw JsonSerializationException(naming(failure));
    }
}

void CommonStartupConfiguration::SaveCustomConfiguration(
    std::optional<Logger::StructuredLoggerConfiguration> structuredLoggerConfiguration,
    std::optional<Logger::EtwLoggerConfiguration> etwLoggerConfiguration, std::optional<bool> playerDebugWindowEnabled,
    std::string_view configFileName) {
    const Document document{std::move(structuredLoggerConfiguration), etwLoggerConfiguration, playerDebugWindowEnabled};
    const auto text = JsonText(WithoutDefaults(TreeOf(document), TreeOf(Document{})), JsonLayout::Indented);
    const auto path = PathOf(configFileName);
    const auto semaphore = OpenSemaphore();
    const std::lock_guard lock(*semaphore);
    // Checked while the semaphore is held, so a read-only file is refused before the replacement
    // is tried.
    if (IsReadOnly(path)) {
        ThrowFileError(EACCES, "write", path);
    }
    ReplaceFile(path, text, {.Mode = 0600});
}

} // namespace Orvex::Common
