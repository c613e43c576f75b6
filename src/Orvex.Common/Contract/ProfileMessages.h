#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "Orvex.Common/Contract/Acknowledgement.h"
#include "Orvex.Common/Contract/IAppServiceCommandWrapper.h"
#include "Orvex.Common/Contract/MessageNames.h"

#include <memory>

namespace Orvex::Common::AudioConfiguration {
class IProfileManager;
}

// Reading and setting the whole sound profile. A profile is absent where its JSON is null.
namespace Orvex::Common::Contract {

using OptionalProfile = std::optional<AudioConfiguration::ProfileParameters>;

class GetProfileCommand final : public IAppServiceCommandWrapper {
public:
    Platform::ValueSet Payload() const override;
};

class GetProfileResponse final : public AppServiceResponse {
public:
    GetProfileResponse(OptionalProfile parameters, std::shared_ptr<AudioConfiguration::IProfileManager> profileManager)
        : _parameters(std::move(parameters)), _profileManager(std::move(profileManager)) {}

    static GetProfileResponse FromPropertySet(const Platform::ValueSet& propertySet);

    const OptionalProfile& Parameters() const { return _parameters; }

    /// Asks the profile manager, when there is one, for its test-mode flag.
    Platform::ValueSet Payload() const override;
    std::string ResponseDetails() const override;

private:
    explicit GetProfileResponse(ResponseOutcome outcome) : AppServiceResponse(std::move(outcome)) {}

    OptionalProfile _parameters;
    std::shared_ptr<AudioConfiguration::IProfileManager> _profileManager;
};

/// Asks for a profile to be stored and made heard.
class SetProfileCommand final : public IAppServiceCommandWrapper {
public:
    explicit SetProfileCommand(OptionalProfile parameters) : _parameters(std::move(parameters)) {}

    /// Without "ProfileParameters" the profile is taken from "Value", where a sound-control request has it.
    static SetProfileCommand FromPropertySet(const Platform::ValueSet& propertySet);

    const OptionalProfile& Parameters() const { return _parameters; }

    Platform::ValueSet Payload() const override;

private:
    OptionalProfile _parameters;
};

/// Tells the sibling app of a profile, which it only stores.
class SyncProfileCommand final : public IAppServiceCommandWrapper {
public:
    explicit SyncProfileCommand(OptionalProfile parameters) : _parameters(std::move(parameters)) {}

    static SyncProfileCommand FromPropertySet(const Platform::ValueSet& propertySet);

    const OptionalProfile& Parameters() const { return _parameters; }

    Platform::ValueSet Payload() const override;

private:
    OptionalProfile _parameters;
};

using SetProfileResponse = Acknowledgement<Commands::SET_PROFILE>;
using SyncProfileResponse = Acknowledgement<Commands::SYNC_PROFILE>;

} // namespace Orvex::Common::Contract
