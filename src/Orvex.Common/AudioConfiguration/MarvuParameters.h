#pragma once

#include "Orvex.Common/Json/JsonSerializableSettings.h"
#include "base/Field.h"

#include <string>
#include <tuple>

namespace Orvex::Common::AudioConfiguration {

/// The default virtualizer coefficient set. Its JSON form reads as a `FALO::HeadphoneTuningV3`.
struct MarvuParameters final : Json::JsonSerializableSettings<MarvuParameters> {
    MarvuParameters();

    std::string CarrowCoefficients;
    std::string CarrowCoefficientsVersion = "1.2.0";

    static constexpr auto FIELDS = std::tuple{
        Field{"base64_carrow_coefficients", &MarvuParameters::CarrowCoefficients},
        Field{"carrow_coefficients_version", &MarvuParameters::CarrowCoefficientsVersion},
    };
};

} // namespace Orvex::Common::AudioConfiguration
