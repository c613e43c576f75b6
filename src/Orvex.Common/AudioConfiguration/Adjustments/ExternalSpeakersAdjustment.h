#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "parameter-records/FALO/RunTimeParams.h"

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::QexUtilities {
class IQexGateway;
}

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpointManager;

/// Widens the virtualizer's angles when the built-in-speaker format plays on stereo speakers that may be external.
class ExternalSpeakersAdjustment final : public IParametersAdjustment<FALO::RunTimeParams> {
public:
    ExternalSpeakersAdjustment(const ISystemInfoHelper& systemInfoHelper, IAudioEndpointManager& audioEndpointManager,
                               const QexUtilities::IQexGateway& gateway)
        : _systemInfoHelper(systemInfoHelper), _audioEndpointManager(audioEndpointManager), _gateway(gateway) {}

    void Init() override;
    bool CanBeApplied() const override { return _canBeApplied; }
    void Apply(FALO::RunTimeParams& parameters) override;

private:
    const ISystemInfoHelper& _systemInfoHelper;
    IAudioEndpointManager& _audioEndpointManager;
    const QexUtilities::IQexGateway& _gateway;
    bool _canBeApplied = false;
};

} // namespace Orvex::Common::AudioConfiguration
