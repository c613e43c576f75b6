#pragma once

#include "Orvex.Common/Json/IJsonFile.h"
#include "Orvex.Common/Json/JsonFileSerializerSettings.h"
#include "base/Text.h"
#include "platform/Threading.h"

#include <filesystem>
#include <memory>

namespace Orvex::Common::Json {

BOOST_DEFINE_ENUM_CLASS(ContentType, PlainText, Encoded)

/// What a `JsonFile` does whatever its record is: it keeps one text in the cache folder, under the file's semaphore.
class JsonTextFile {
public:
    /// Touches no file. Raises `ArgumentException` for a name that would lead out of the cache folder.
    JsonTextFile(std::string fileName, ContentType contentType);

    const std::string& Name() const { return _name; }
    void SerializeToFile(const IJsonSerializable& content);
    std::string ReadContent();
    bool TryRemove();

private:
    std::string _name;
    std::filesystem::path _folderPath;
    std::filesystem::path _filePath;
    ContentType _fileForm;
    std::unique_ptr<Platform::INamedSemaphore> _semaphore;
};

/// A record as a JSON file in the package's local cache folder. Cheap enough to make one for each operation.
template <class T>
class JsonFile final : public IJsonFile<T> {
public:
    JsonFile(std::string fileName, ContentType contentType) : _file(std::move(fileName), contentType) {}

    const std::string& Name() const override { return _file.Name(); }
    void SerializeToFile(const IJsonSerializable& content) override { _file.SerializeToFile(content); }
    std::string ReadContent() override { return _file.ReadContent(); }
    bool TryRemove() override { return _file.TryRemove(); }

    std::optional<T> DeserializeFromFile() override {
        const auto text = ReadContent();
        return Trim(text).empty() ? std::nullopt : JsonFileSerializerSettings::Deserialize<std::optional<T>>(text);
    }

private:
    JsonTextFile _file;
};

} // namespace Orvex::Common::Json
