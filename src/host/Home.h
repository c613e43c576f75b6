#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvex::Host {

/// The folder that holds everything that changes. Several processes may use one at once.
class Home {
public:
    explicit Home(const std::filesystem::path& root);

    /// $AURISYN_HOME, else aurisyn in the user's state folder.
    static std::filesystem::path DefaultRoot();

    /// Makes the home and its folders where they are missing, for the user alone.
    void Create(std::string_view packageFamilyName) const;

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path MachineFile() const { return _root / "machine.json"; }
    std::filesystem::path RunFolder() const { return _root / "run"; }
    std::filesystem::path StateFolder() const { return _root / "state"; }
    std::filesystem::path LocalCacheFolder(std::string_view packageFamilyName) const;
    std::filesystem::path SocketPath(std::string_view packageFamilyName) const;

private:
    std::filesystem::path _root;
};

/// A short, plain file name for any text, and a different one for each. A package family name stays as it is.
std::string FileNameFor(std::string_view text);

} // namespace Orvex::Host
