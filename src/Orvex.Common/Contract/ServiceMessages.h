#pragma once

#include "Orvex.Common/Contract/AppServiceResponse.h"
#include "Orvex.Common/Contract/IAppServiceCommandWrapper.h"

// Questions about the service itself.
namespace Orvex::Common::Contract {

class PingCommand final : public IAppServiceCommandWrapper {
public:
    Platform::ValueSet Payload() const override;
};

class PingResponse final : public AppServiceResponse {
public:
    PingResponse() = default;

    static bool IsValid(const Platform::ValueSet& propertySet);

    Platform::ValueSet Payload() const override;
    std::string ResponseDetails() const override;
};

class GetVersionCommand final : public IAppServiceCommandWrapper {
public:
    Platform::ValueSet Payload() const override;
};

class GetVersionResponse final : public AppServiceResponse {
public:
    explicit GetVersionResponse(Platform::ValueSet versions) : GetVersionResponse({}, std::move(versions)) {}

    static GetVersionResponse FromPropertySet(const Platform::ValueSet& propertySet);

    /// Version texts by module name; empty after a failure.
    const Platform::ValueSet& Versions() const { return _versions; }

    Platform::ValueSet Payload() const override;
    std::string ResponseDetails() const override;

private:
    GetVersionResponse(ResponseOutcome outcome, Platform::ValueSet versions);

    Platform::ValueSet _versions;
};

} // namespace Orvex::Common::Contract
