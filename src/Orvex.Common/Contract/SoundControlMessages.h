#pragma once

#include "Orvex.Common/Contract/ProfileMessages.h"

namespace Orvex::Common::Contract {

/// Reads or changes one property of the current profile.
class SoundControlCommand final : public IAppServiceCommandWrapper {
public:
    static constexpr std::string_view GET = "Get";
    static constexpr std::string_view SET = "Set";
    static constexpr std::string_view TOGGLE = "Toggle";

    static constexpr std::string_view PROFILE = "Profile";
    static constexpr std::string_view PROFILES_LIST = "ProfilesList";
    static constexpr std::string_view GAME_SUB_PROFILE = "GameSubProfile";
    static constexpr std::string_view GAME_SUB_PROFILES_LIST = "GameSubProfilesList";
    static constexpr std::string_view PERFORMANCE_MODE = "PerformanceMode";
    static constexpr std::string_view SURROUND_VIRTUALIZER = "SurroundVirtualizer";
    static constexpr std::string_view VOLUME_LEVELER = "VolumeLeveler";
    static constexpr std::string_view GRAPHIC_EQUALIZER = "GraphicEqualizer";

    SoundControlCommand(std::string action, std::string property, std::string token, OptionalProfile value)
        : _action(std::move(action)),
          _property(std::move(property)),
          _token(std::move(token)),
          _value(std::move(value)) {}

    static SoundControlCommand FromPropertySet(const Platform::ValueSet& propertySet);

    const std::string& Action() const { return _action; }
    const std::string& Property() const { return _property; }
    /// The sender's label for itself. It grants nothing and is not checked.
    const std::string& Token() const { return _token; }
    /// For "Set", a profile whose member of that property is the new value.
    const OptionalProfile& Value() const { return _value; }

    Platform::ValueSet Payload() const override;

private:
    std::string _action;
    std::string _property;
    std::string _token;
    OptionalProfile _value;
};

/// The answer and the reason for a refusal alike travel as `Response`; `Error` is never set.
class SoundControlResponse final : public AppServiceResponse {
public:
    SoundControlResponse(bool succeeded, std::string response)
        : AppServiceResponse({succeeded}), _response(std::move(response)) {}

    static SoundControlResponse FromPropertySet(const Platform::ValueSet& propertySet);

    const std::string& Response() const { return _response; }

    Platform::ValueSet Payload() const override;
    std::string ResponseDetails() const override;

private:
    std::string _response;
};

} // namespace Orvex::Common::Contract
