#pragma once

#include "Orvex.SpatialCodecs/AutoEnablement/AutoEnablementHelper.h"

namespace Orvex::Common::QexUtilities {
class IQexRpcGateway;
}

namespace Orvex::SpatialCodecs {

/// The rules for a PC, where the driver's settings, partner peripherals, tuned monitors and the maker all have a say.
class PcAutoEnablementHelper final : public AutoEnablementHelper {
public:
    using AutoEnablementHelper::AutoEnablementHelper;

private:
    OrvexCodec _selectCodec(const Endpoint& endpoint) const override;
    AutoEnablementReason _selectReason(OrvexCodec codec, const Endpoint& endpoint) const override;
    void _onAutoEnablementSucceeded(OrvexCodec codec, const Endpoint& endpoint,
                                    AutoEnablementReason reason) const override;
    void _displaySetupNotification(OrvexCodec codec, AutoEnablementReason reason) const override;

    /// None unless the driver's settings turn this codec off.
    std::optional<AutoEnablementReason> _selectReasonFromQexSettings(OrvexCodec codec, const Endpoint& endpoint) const;

    /// The maker's name in lower case, when it wants no enablement with this driver on this OS.
    std::optional<std::string> _exemptOperator() const;

    void _recordOnce(OrvexCodec codec, const Endpoint& endpoint) const;

    /// Null without a driver.
    const Common::QexUtilities::IQexRpcGateway* _rpcGateway() const;
};

} // namespace Orvex::SpatialCodecs
