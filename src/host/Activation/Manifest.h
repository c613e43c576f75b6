#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Host {

/// What the package declares to the platform: Manifest.json in its install folder.
struct Manifest {
    static constexpr std::string_view FILE_NAME = "Manifest.json";

    struct AppService {
        std::string Name;
        std::string EntryPoint;
        /// The family that offers the service. Without one, every family that has no service of its own does.
        std::optional<std::string> PackageFamily;
    };

    struct BackgroundTask {
        std::string EntryPoint;
        /// A trigger's class name, or for a system trigger its type.
        std::string Trigger;
        bool NeedsInternet = false;
    };

    std::vector<std::string> ActivatableClasses;
    std::vector<AppService> AppServices;
    std::vector<BackgroundTask> BackgroundTasks;

    /// A failure names the file.
    static Manifest Load(const std::filesystem::path& installFolder);

    std::vector<AppService> AppServicesOf(std::string_view packageFamily) const;
};

} // namespace Orvex::Host
