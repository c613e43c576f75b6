#pragma once

#include "Orvex.Common/Contract/AppServiceResponse.h"
#include "Orvex.Common/Contract/IAppServiceCommandWrapper.h"

namespace Orvex::Common::Contract {

/// Asks for a spatial format to become an endpoint's default.
class SetCodecCommand final : public IAppServiceCommandWrapper {
public:
    SetCodecCommand(std::string deviceId, std::string mediaCodecName, std::string token)
        : _deviceId(std::move(deviceId)), _mediaCodecName(std::move(mediaCodecName)), _token(std::move(token)) {}

    static SetCodecCommand FromPropertySet(const Platform::ValueSet& propertySet);

    /// Empty for the active endpoint.
    const std::string& DeviceId() const { return _deviceId; }
    const std::string& MediaCodecName() const { return _mediaCodecName; }
    /// The sender's label for itself. It grants nothing and is not checked.
    const std::string& Token() const { return _token; }

    Platform::ValueSet Payload() const override;

private:
    std::string _deviceId;
    std::string _mediaCodecName;
    std::string _token;
};

class SetCodecResponse final : public AppServiceResponse {
public:
    /// A success keeps no error text.
    SetCodecResponse(bool succeeded, std::optional<std::string> error)
        : AppServiceResponse({succeeded, succeeded ? std::nullopt : std::move(error)}) {}

    static SetCodecResponse FromPropertySet(const Platform::ValueSet& propertySet);

    Platform::ValueSet Payload() const override { return _statusPayload(MIXED_CASE_STATUS); }
    std::string ResponseDetails() const override;
};

} // namespace Orvex::Common::Contract
