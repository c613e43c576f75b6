/*
 * Notices that a text file was replaced by keeping the last one read open and asking whether that
 * one still has a name.
 */
#include "host/StandIns/StateFile.h"

#include <sys/stat.h>

namespace Orvex::Host {
namespace {

bool StillHasName(const FileDescriptor& file) {
    struct stat status{};
    return ::fstat(file.Get(), &status) == 0 && status.st_nlink > 0;
}

} // namespace

ReplaceableFile::ReplaceableFile(const Home& home, std::string_view name)
    : _path(home.StateFolder() / (FileNameFor(name) + ".json")) {}

std::optional<std::string> ReplaceableFile::ReadIfChanged() {
    if (_seen && StillHasName(_seen)) {
        return std::nullopt;
    }
    auto file = OpenFileIfExists(_path);
    // With nothing seen before, a missing file is no news. Once a file was seen, its removal is
    // reported a single time, as an empty text.
    if (!file && !_seen) {
        return std::nullopt;
    }
    auto content = file ? ReadAll(file, _path) : "";
    _seen = std::move(file);
    return content;
}

void ReplaceableFile::Replace(std::string_view content) {
    ReplaceFile(_path, content, {.Durable = false});
    // Holding the new file open keeps the next ReadIfChanged from reporting this object's own
    // text.
    _seen = OpenFileIfExists(_path);
}

std::filesystem::path ReplaceableFile::LockPath() const {
    return std::filesystem::path(_path).replace_extension(".lock");
}

} // namespace Orvex::Host
