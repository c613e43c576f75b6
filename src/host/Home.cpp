#include "host/Home.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Text.h"
#include "host/Environment.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace Orvex::Host {
namespace {

namespace fs = std::filesystem;

void CreatePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) {
        return;
    }
    CreatePrivateFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int error = errno;
        // Another process may have been quicker.
        if (!fs::is_directory(folder, ignored)) {
            ThrowFileError(error, "create", folder);
        }
    }
}

} // namespace

Home::Home(const fs::path& root) : _root(fs::absolute(root)) {}

fs::path Home::DefaultRoot() {
    if (const auto home = EnvironmentVariable("AURISYN_HOME")) {
        return *home;
    }
    // A relative state folder would depend on the working folder, so it counts as unset.
    if (const auto stateHome = EnvironmentVariable("XDG_STATE_HOME"); stateHome && fs::path(*stateHome).is_absolute()) {
        return fs::path(*stateHome) / "aurisyn";
    }
    if (const auto userHome = EnvironmentVariable("HOME")) {
        return fs::path(*userHome) / ".local/state/aurisyn";
    }
    throw ArgumentException("HOME is not set: name a home with --home or AURISYN_HOME");
}

void Home::Create(std::string_view packageFamilyName) const {
    for (const auto& folder : {RunFolder(), StateFolder(), LocalCacheFolder(packageFamilyName)}) {
        CreatePrivateFolder(folder);
    }
}

fs::path Home::LocalCacheFolder(std::string_view packageFamilyName) const {
    return _root / "packages" / FileNameFor(packageFamilyName) / "LocalCache";
}

fs::path Home::SocketPath(std::string_view packageFamilyName) const {
    return RunFolder() / (FileNameFor(packageFamilyName) + ".sock");
}

std::string FileNameFor(std::string_view text) {
    constexpr std::size_t LONGEST_PLAIN_NAME = 128;
    const auto isPlain = [](char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; };
    const bool isUsable = !text.empty() && text.size() <= LONGEST_PLAIN_NAME && !text.starts_with('.') &&
                          std::ranges::all_of(text, isPlain);
    return isUsable ? std::string(text) : "@" + Guid::FromName(text).ToString();
}

} // namespace Orvex::Host
