#pragma once

#include "base/Field.h"
#include "host/Machine/ValueForms.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::Host {

/// The voice component.
struct VanticDescription {
    Platform::PackageVersion Version{4, 0, 0, 0};
    bool Running = true;
    /// What every property call raises.
    std::optional<std::int32_t> Failure;
    std::string MicType = "DMic";
    std::string TuningVersion = "1.0.0.0";

    static constexpr auto FIELDS = std::tuple{
        Field{"version", &VanticDescription::Version}.Via<Form::Version>(),
        Field{"running", &VanticDescription::Running},
        Field{"failure", &VanticDescription::Failure}.Via<Form::HResult>(),
        Field{"micType", &VanticDescription::MicType},
        Field{"tuningVersion", &VanticDescription::TuningVersion},
    };
};

} // namespace Orvex::Host
