#pragma once

#include "base/Field.h"
#include "host/Machine/ValueForms.h"

#include <string>

namespace Orvex::Host {

struct SystemDescription {
    std::string Family = "Windows.Desktop";
    Platform::PackageVersion OsVersion{10, 0, 26100, 1};
    std::string Manufacturer = "Example Computers";
    std::string Model = "Laptop 14";
    std::string Region = "USA";
    std::string Language = "en-US";
    bool Online = true;
    /// Whether the capability-exchange contract is present.
    bool Zorp = true;

    static constexpr auto FIELDS = std::tuple{
        Field{"family", &SystemDescription::Family},
        Field{"osVersion", &SystemDescription::OsVersion}.Via<Form::Version>(),
        Field{"manufacturer", &SystemDescription::Manufacturer},
        Field{"model", &SystemDescription::Model},
        Field{"region", &SystemDescription::Region},
        Field{"language", &SystemDescription::Language},
        Field{"online", &SystemDescription::Online},
        Field{"zorp", &SystemDescription::Zorp},
    };
};

} // namespace Orvex::Host
