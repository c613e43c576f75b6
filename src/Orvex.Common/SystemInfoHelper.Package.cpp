/*
 * Reads facts about packages: the app's own version, whether another package is present, the
 * versions of the DLLs in the install folder and the date the app was built. A failed probe, an
 * unreadable DLL or a bad date file is logged and becomes false, a left-out entry or an empty
 * result.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Files.h"
#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"
#include "platform/SystemInformation.h"

namespace Orvex::Common {
namespace {

constexpr std::string_view BUILD_INFO_FILE = "Properties/BuildInfo.txt";
constexpr std::string_view PROBE_LINK = "mailto:nobody@example.com";

} // namespace

// Each name is both the DLL's file name without its extension and the key of its version. The
// report looks up the same keys in the secondary app service's reply, so a changed name affects
// both.
const std::array<std::string_view, 4> SystemInfoHelper::_ombraModuleNames{
    Definitions::VERSION_ORVEXAUDIOPROCESSING,
    Definitions::VERSION_ORVEXHRTFENC,
    Definitions::VERSION_ORVEXKIROENC,
    Definitions::VERSION_ORVEXKIROENGINE,
};

Platform::PackageVersion SystemInfoHelper::CurrentPackageVersion() {
    return Platform::Current().Package->Version();
}

bool SystemInfoHelper::IsAppInstalledAsync(std::string_view packageFamilyName) {
    using enum Platform::LaunchQuerySupportStatus;
    try {
        // Only a package that is there can decline the link.
        const auto status = Platform::Current().System->QueryUriSupportAsync(PROBE_LINK, packageFamilyName);
        return status == Available || status == NotSupported;
    } catch (const std::exception& failure) {
        Log::Error(failure, "Error during detection of package: {}", packageFamilyName);
        return false;
    }
}

Platform::ValueSet SystemInfoHelper::GetOmbraModulesVersion() const {
    Platform::ValueSet versions;
    if (IsXbox()) {
        return versions;
    }
    const auto folder = Platform::Current().Package->InstalledLocation() / "DLLs" / (IsArm64() ? "ARM64" : "x64");
    for (const auto name : _ombraModuleNames) {
        const auto path = folder / Format("{}.dll", name);
        // The try sits inside the loop so that an unreadable DLL costs only its own entry; the set
        // may therefore hold fewer than four versions.
        try {
            versions.Set(name, GetVersionFormatted(Platform::Current().System->FileVersion(path)));
        } catch (const FileNotFoundException&) {
            Log::Warning("Can not find specific Dll with path: {}", path);
        } catch (const std::exception& failure) {
            Log::Error(failure, "{}", failure.what());
        }
    }
    return versions;
}

std::optional<DateTimeOffset> SystemInfoHelper::PackageBuildDate() const {
    try {
        const auto text = ReadFileIfExists(Platform::Current().Package->InstalledLocation() / BUILD_INFO_FILE);
        if (!text) {
            Log::Debug("Package build date information not available");
            return std::nullopt;
        }
        // Text that does not parse gives no date, just as a missing file does. Trimming allows for
        // a line end after the date.
        const auto buildDate = DateTimeOffset::TryParse(Trim(DecodeText(*text)));
        Log::Debug("Package built at {}", Require(buildDate, "The build date"));
        return buildDate;
    } catch (const std::exception&) {
        Log::Debug("Could not read package build date information from file");
        return std::nullopt;
    }
}

} // namespace Orvex::Common
