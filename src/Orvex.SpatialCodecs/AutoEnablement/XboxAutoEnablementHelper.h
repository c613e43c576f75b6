#pragma once

#include "Orvex.SpatialCodecs/AutoEnablement/AutoEnablementHelper.h"

namespace Orvex::SpatialCodecs {

/// The rules for a console: headphone sound only, once for each endpoint and once more when the update task asks.
class XboxAutoEnablementHelper final : public AutoEnablementHelper {
public:
    /// The setting that is true while that one more enablement is due.
    static constexpr std::string_view ONE_TIME_AUTO_ENABLE_KEY = "OneTimeEnablementRequired_2";

    using AutoEnablementHelper::AutoEnablementHelper;

private:
    OrvexCodec _selectCodec(const Endpoint& endpoint) const override;
    AutoEnablementReason _selectReason(OrvexCodec codec, const Endpoint& endpoint) const override;
    void _onAutoEnablementSucceeded(OrvexCodec codec, const Endpoint& endpoint,
                                    AutoEnablementReason reason) const override;

    AutoEnablementReason _selectOneTimeReason(OrvexCodec codec, const Endpoint& endpoint) const;
    bool _isOneTimeEnablementRequired() const;
    void _setOneTimeEnablementFlag(bool value) const;
};

} // namespace Orvex::SpatialCodecs
