#include "Orvex.Common/OemPeripheralDevices/OemDeviceModel.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "platform/Package.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Orvex::Common::OemPeripheralDevices {

OemDeviceModel::OemDeviceModel(OemPeripheralDevices::Manufacturer manufacturer, std::string displayName,
                               std::vector<std::uint16_t> pids, PeripheralType type, std::string logoVersion,
                               bool isPhrtf, std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _manufacturer(manufacturer),
      _pids(std::move(pids)),
      _displayName(std::move(displayName)),
      _type(type),
      _isPhrtf(isPhrtf),
      _logoVersion(std::move(logoVersion)),
      _systemInfoHelper(std::move(systemInfoHelper)) {}

AudioConfiguration::EndpointModelId OemDeviceModel::EndpointModelId() const {
    return {Vid(), _pids.empty() ? std::uint16_t{0} : _pids.front()};
}

bool OemDeviceModel::RepresentsDevice(std::uint16_t vid, std::uint16_t pid) const {
    return vid == Vid() && std::ranges::find(_pids, pid) != _pids.end();
}

bool OemDeviceModel::RepresentsDevice(const AudioConfiguration::EndpointModelId& model) const {
    return RepresentsDevice(model.Vid, model.Pid);
}

bool OemDeviceModel::RepresentsDevice(const AudioConfiguration::IAudioEndpoint& endpoint) const {
    return RepresentsDevice(endpoint.GetModelId());
}

TrackParameters OemDeviceModel::GetTelemetryParams(const AudioConfiguration::EndpointModelId& model) const {
    if (!RepresentsDevice(model)) {
        throw Exception(Format("Device {} is not supported by {}", model, _displayName));
    }
    return {
        {"PID", Format("{:04X}", model.Pid)},
        {"VID", Format("{:04X}", model.Vid)},
        {"Product name", IsPhrtf() ? _displayName + " (Phrtf)" : _displayName},
        {"Vendor name", EnumName(_manufacturer)},
        {"Device type", EnumName(_type)},
        {"IsPhrtf", Format("{}", IsPhrtf())},
    };
}

std::optional<std::string> OemDeviceModel::GetLogoPath() const {
    using namespace ManufacturerExtensions;
    const auto prefix = GetAssetManufacturerName(_manufacturer);
    if (prefix.empty()) {
        return std::nullopt;
    }
    const auto fileName = [&](std::string_view colour) {
        return Format("{}{}{}_{}.png", prefix, _logoVersion.empty() ? "" : "_", _logoVersion, colour);
    };
    const auto themed = fileName(_systemInfoHelper->IsDarkMode() ? "white" : "black");
    std::error_code ignored;
    const bool isInstalled =
        std::filesystem::exists(Platform::Current().Package->InstalledLocation() / FOLDER_LOGO_PATH / themed, ignored);
    return Format("{}{}", OEM_LOGO_DIR, isInstalled ? themed : fileName("white"));
}

} // namespace Orvex::Common::OemPeripheralDevices
