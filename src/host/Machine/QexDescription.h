#pragma once

#include "base/Field.h"
#include "host/Machine/ValueForms.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Host {

struct DeviceModeDescription {
    std::string Name;
    std::string Icon;

    static constexpr auto FIELDS = std::tuple{
        Field{"name", &DeviceModeDescription::Name},
        Field{"icon", &DeviceModeDescription::Icon},
    };
};

struct PeripheralDescription {
    std::string Brand;
    std::string Model;

    static constexpr auto FIELDS = std::tuple{
        Field{"brand", &PeripheralDescription::Brand},
        Field{"model", &PeripheralDescription::Model},
    };
};

/// The processing driver.
struct QexDescription {
    std::string Sku = "OrvexVolaro";
    Platform::PackageVersion Version{3, 30803, 0, 0};
    bool Running = true;
    // These two hold until the module sets them.
    bool Enabled = true;
    std::int32_t Profile = 5;
    std::map<std::string, std::string, std::less<>> Properties;
    /// What every setting and property call raises.
    std::optional<std::int32_t> Failure;
    std::optional<std::string> Tuning;
    std::string TuningVersion;
    std::string TuningDate;
    std::string OperatorInfo;
    /// The posture of the device, by its number.
    std::int32_t DeviceMode = 0;
    std::vector<DeviceModeDescription> DeviceModes;
    std::vector<PeripheralDescription> Peripherals;

    static constexpr auto FIELDS = std::tuple{
        Field{"sku", &QexDescription::Sku},
        Field{"version", &QexDescription::Version}.Via<Form::Version>(),
        Field{"running", &QexDescription::Running},
        Field{"enabled", &QexDescription::Enabled},
        Field{"profile", &QexDescription::Profile},
        Field{"properties", &QexDescription::Properties},
        Field{"failure", &QexDescription::Failure}.Via<Form::HResult>(),
        Field{"tuning", &QexDescription::Tuning}.Via<Form::EmbeddedJson>(),
        Field{"tuningVersion", &QexDescription::TuningVersion},
        Field{"tuningDate", &QexDescription::TuningDate},
        Field{"operatorInfo", &QexDescription::OperatorInfo},
        Field{"deviceMode", &QexDescription::DeviceMode},
        Field{"deviceModes", &QexDescription::DeviceModes},
        Field{"peripherals", &QexDescription::Peripherals},
    };
};

} // namespace Orvex::Host
