#pragma once

#include "base/Field.h"
#include "base/Text.h"
#include "host/Machine/ValueForms.h"

#include <optional>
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
    std::string Name = "EXAMPLE-PC";
    std::string Sku;
    bool DarkTheme = false;
    /// What the console's component answers; by default 1 on a console and -1 elsewhere.
    std::optional<std::int32_t> ConsoleModel;

    bool IsConsole() const { return ContainsIgnoreCase(Family, "Xbox"); }

    static constexpr auto FIELDS = std::tuple{
        Field{"family", &SystemDescription::Family},
        Field{"osVersion", &SystemDescription::OsVersion}.Via<Form::Version>(),
        Field{"manufacturer", &SystemDescription::Manufacturer},
        Field{"model", &SystemDescription::Model},
        Field{"region", &SystemDescription::Region},
        Field{"language", &SystemDescription::Language},
        Field{"online", &SystemDescription::Online},
        Field{"zorp", &SystemDescription::Zorp},
        Field{"name", &SystemDescription::Name},
        Field{"sku", &SystemDescription::Sku},
        Field{"darkTheme", &SystemDescription::DarkTheme},
        Field{"consoleModel", &SystemDescription::ConsoleModel},
    };
};

} // namespace Orvex::Host
