#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"

namespace Orvex::Common::QexUtilities {
class IQexGateway;
class IQexRpcGateway;
} // namespace Orvex::Common::QexUtilities

// The adjustments that follow from the driver.
namespace Orvex::Common::AudioConfiguration {

/// Switches content analysis on wherever there is a driver.
class QexMediaIntelligenceAdjustment final : public IParametersAdjustment<FALO::InitTimeParams> {
public:
    explicit QexMediaIntelligenceAdjustment(const QexUtilities::IQexGateway& gateway) : _gateway(gateway) {}

    bool CanBeApplied() const override;
    void Apply(FALO::InitTimeParams& parameters) override;

private:
    const QexUtilities::IQexGateway& _gateway;
};

/// While processing is on, puts the driver's own tuning in the place of the record.
class QexRpcParametersAdjustment final : public IParametersAdjustment<FALO::InitTimeParams>,
                                         public IParametersAdjustment<FALO::RunTimeParams> {
public:
    /// The gateway is null without a driver.
    explicit QexRpcParametersAdjustment(const QexUtilities::IQexRpcGateway* gateway) : _gateway(gateway) {}

    void Init() override;
    bool CanBeApplied() const override { return _qexParams.InitTime || _qexParams.RunTime; }
    void Apply(FALO::InitTimeParams& parameters) override;
    void Apply(FALO::RunTimeParams& parameters) override;

private:
    const QexUtilities::IQexRpcGateway* _gateway;
    QexUtilities::JuvParameters _qexParams;
};

/// On the core edition, keeps stereo content in the renderer but out of its content processing.
class StereoBypassAdjustment final : public IParametersAdjustment<FALO::RunTimeParams> {
public:
    explicit StereoBypassAdjustment(const QexUtilities::IQexGateway& gateway) : _gateway(gateway) {}

    bool CanBeApplied() const override;
    void Apply(FALO::RunTimeParams& parameters) override;

private:
    const QexUtilities::IQexGateway& _gateway;
};

} // namespace Orvex::Common::AudioConfiguration
