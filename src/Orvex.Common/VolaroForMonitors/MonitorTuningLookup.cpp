#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"

#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"
#include "platform/DisplayMonitors.h"
#include "platform/Package.h"
#include "platform/Platform.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Orvex::Common::VolaroForMonitors {
namespace {

namespace Key = Platform::DevicePropertyKey;

constexpr std::string_view TUNING_FOLDER = "TuningFilesForMonitors";
constexpr std::string_view TUNING_EXTENSION = ".xml";
constexpr std::string_view HEADPHONE_TUNING_NAME = "Monitors_Falo_tuning";

struct KnownMonitorEndpoints {
    std::mutex Mutex;
    std::set<std::string, std::less<>> Ids;
};

KnownMonitorEndpoints& Known() {
    static auto& known = *new KnownMonitorEndpoints;
    return known;
}

/// The device supplies the id. Windows' rule holds on every platform, so a file has the same name everywhere and no id
/// leads out of the tuning folder.
std::string FileNameOf(std::string hardwareId) {
    constexpr std::string_view FORBIDDEN = R"("<>|:*?\/)";
    const auto isForbidden = [&](char c) {
        return static_cast<unsigned char>(c) < ' ' || FORBIDDEN.find(c) != std::string_view::npos;
    };
    std::ranges::replace_if(hardwareId, isForbidden, '-');
    return hardwareId;
}

std::filesystem::path GetTuningFilePath(std::string_view name, std::filesystem::path folder) {
    folder /= TUNING_FOLDER;
    folder /= std::string(name).append(TUNING_EXTENSION);
    return folder;
}

std::filesystem::path InstalledTuningFilePath(std::string_view name) {
    return GetTuningFilePath(name, Platform::Current().Package->InstalledLocation());
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

TuningFile::Tuning ParseTuningFile(const std::filesystem::path& path) {
    return TuningFileParser().ParseAsync(path);
}

std::vector<OrvexCodec> SupportedCodecsOf(const TuningFile::Endpoint& endpoint) {
    std::vector<OrvexCodec> codecs;
    if (endpoint.Type != TuningFile::EndpointType::Headphone) {
        codecs.push_back(OrvexCodec::OrvexVolaroForBuiltInSpeakers);
    }
    if (endpoint.SupportsHeadphones) {
        codecs.push_back(OrvexCodec::OrvexVolaroForHeadphones);
    }
    return codecs;
}

} // namespace

MonitorTuningLookup::MonitorTuningLookup(
    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> deviceInformationFactory,
    std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _audioEndpointManager(std::move(audioEndpointManager)),
      _deviceInformationFactory(std::move(deviceInformationFactory)),
      _systemInfoHelper(std::move(systemInfoHelper)) {
    const std::lock_guard lock(Known().Mutex);
    Known().Ids.clear();
}

MonitorTuningCapability MonitorTuningLookup::GetMonitorTuningAsync(std::optional<std::string_view> endpointId) const {
    const auto endpoint = _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    if (!endpoint) {
        Log::Debug("Endpoint is not a monitor");
        return {};
    }

    const auto displays = _deviceInformationFactory->FindAllAsync(
        Format("{} AND {}:={{{}}}", Platform::Current().Displays->GetDeviceSelector(), Key::ContainerId,
               endpoint->ContainerId()));
    if (displays.empty()) {
        Log::Debug("Endpoint '{}' does not have related display devices, add current endpoint hwids to check Soc Case",
                   endpoint->Id());
    }
    const auto path =
        _findTuningFile(displays.empty() ? _getDeviceHardwareIds(endpoint->HardwareId()) : _getHardwareIds(displays));
    if (!path) {
        Log::Debug("No tuning file for endpoint {}", endpointId);
        return {};
    }

    auto tuning = ParseTuningFile(*path);
    auto headphoneTuning = ParseTuningFile(InstalledTuningFilePath(HEADPHONE_TUNING_NAME));
    {
        const std::lock_guard lock(Known().Mutex);
        Known().Ids.insert(endpoint->Id());
    }
    return {
        .HasTuning = true,
        .SupportedCodecs = SupportedCodecsOf(tuning.Endpoint),
        .EndpointTumi = std::move(tuning.Endpoint),
        .EndpointFalo = std::move(headphoneTuning.Endpoint),
    };
}

bool MonitorTuningLookup::IsKnownMonitorEndpoint(std::string_view endpointId) const {
    const std::lock_guard lock(Known().Mutex);
    return Known().Ids.contains(endpointId);
}

std::vector<std::string>
MonitorTuningLookup::_getHardwareIds(const Windows::Devices::Enumeration::DeviceInformationList& devices) const {
    std::vector<std::string> hardwareIds;
    for (const auto& device : devices) {
        const auto display = _deviceInformationFactory->CreateFromIdAsync(device->Id(), {Key::DeviceInstanceId});
        if (const auto* const instanceId =
                display ? display->FindProperty<std::string>(Key::DeviceInstanceId) : nullptr) {
            std::ranges::move(_getDeviceHardwareIds(*instanceId), std::back_inserter(hardwareIds));
        }
    }
    return hardwareIds;
}

std::vector<std::string> MonitorTuningLookup::_getDeviceHardwareIds(std::string_view instanceId) const {
    const auto device = _deviceInformationFactory->CreateFromIdAsync(instanceId, {Key::HardwareIds},
                                                                     Platform::DeviceInformationKind::Device);
    const auto* const hardwareIds = device ? device->FindProperty<std::vector<std::string>>(Key::HardwareIds) : nullptr;
    return hardwareIds ? *hardwareIds : std::vector<std::string>();
}

std::optional<std::filesystem::path>
MonitorTuningLookup::_findTuningFile(const std::vector<std::string>& hardwareIds) const {
    for (const auto& hardwareId : hardwareIds) {
        const auto name = FileNameOf(hardwareId);
        if (_systemInfoHelper->IsInternalBuild()) {
            auto path = GetTuningFilePath(name, Platform::Current().ApplicationData->LocalCacheFolder());
            if (FileExists(path)) {
                Log::Debug("Tuning file for device {} exist in LocalChache", name);
                return path;
            }
        }
        if (auto path = InstalledTuningFilePath(name); FileExists(path)) {
            Log::Debug("Tuning file for device {} exist", name);
            return path;
        }
    }
    return std::nullopt;
}

} // namespace Orvex::Common::VolaroForMonitors
