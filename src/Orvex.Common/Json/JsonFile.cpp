#include "Orvex.Common/Json/JsonFile.h"

#include "Orvex.Common/Json/FileCipher.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Files.h"
#include "platform/Package.h"
#include "platform/Platform.h"

#include <cerrno>
#include <mutex>

namespace Orvex::Common::Json {
namespace {

constexpr std::string_view SEMAPHORE_NAME_FORMAT = "Aurisyn_JsonFile_{0}";

/// A name may come out of another file, and must not steer a write or a removal elsewhere.
std::string CheckedName(std::string name) {
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(FORBIDDEN) != std::string::npos) {
        throw ArgumentException("The name of a JSON file must be a file name without a folder");
    }
    return name;
}

/// Neither a replacement nor a removal asks anything of the file's own permissions, so they are honoured here, for root
/// too.
void RefuseReadOnly(const std::filesystem::path& path, std::string_view action) {
    if (IsReadOnly(path)) {
        ThrowFileError(EACCES, action, path);
    }
}

} // namespace

JsonTextFile::JsonTextFile(std::string fileName, ContentType contentType)
    : _name(CheckedName(std::move(fileName))),
      _folderPath(Platform::Current().ApplicationData->LocalCacheFolder()),
      _filePath(_folderPath / _name),
      _fileForm(contentType),
      _semaphore(Platform::Current().Semaphores->Open(Format(SEMAPHORE_NAME_FORMAT, _name))) {}

void JsonTextFile::SerializeToFile(const IJsonSerializable& content) {
    auto text = content.Serialize();
    if (_fileForm == ContentType::Encoded) {
        text = FileCipher::Encipher(text, _filePath);
    }
    const std::lock_guard lock(*_semaphore);
    RefuseReadOnly(_filePath, "write");
    ReplaceFile(_filePath, text);
}

std::string JsonTextFile::ReadContent() {
    std::unique_lock lock(*_semaphore);
    auto content = ReadFile(_filePath);
    lock.unlock();
    return _fileForm == ContentType::Encoded ? FileCipher::Decipher(content, _filePath)
                                             : DecodeText(std::move(content));
}

bool JsonTextFile::TryRemove() {
    const std::lock_guard lock(*_semaphore);
    try {
        RefuseReadOnly(_filePath, "remove");
        if (!std::filesystem::remove(_filePath)) {
            Log::Warning("{} does not exist", _name);
        }
        return true;
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to remove {}", _filePath);
        return false;
    }
}

} // namespace Orvex::Common::Json
