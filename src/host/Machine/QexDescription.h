#pragma once

#include "base/Field.h"
#include "host/Machine/ValueForms.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Orvex::Host {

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

    static constexpr auto FIELDS = std::tuple{
        Field{"sku", &QexDescription::Sku},
        Field{"version", &QexDescription::Version}.Via<Form::Version>(),
        Field{"running", &QexDescription::Running},
        Field{"enabled", &QexDescription::Enabled},
        Field{"profile", &QexDescription::Profile},
        Field{"properties", &QexDescription::Properties},
        Field{"failure", &QexDescription::Failure}.Via<Form::HResult>(),
        Field{"tuning", &QexDescription::Tuning}.Via<Form::EmbeddedJson>(),
    };
};

} // namespace Orvex::Host
