#include "Orvex.Common/AudioConfiguration/Adjustments/QexAdjustments.h"

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"

namespace Orvex::Common::AudioConfiguration {

namespace {

constexpr auto SKIP_CONTENT_PROCESSING = FALO::StereoCPBypassMode::JUV_CP_BYPASS_MODE_SKIP_CONTENT_PROCESSING;

} // namespace

bool QexMediaIntelligenceAdjustment::CanBeApplied() const {
    return dynamic_cast<const QexUtilities::IQexRpcGateway*>(&_gateway) != nullptr;
}

void QexMediaIntelligenceAdjustment::Apply(FALO::InitTimeParams& parameters) {
    parameters.MiProcessDisable = false;
    Log::Debug("Init-time parameters adjustment applied: Media Intelligence enabled on QEX PC");
}

void QexRpcParametersAdjustment::Init() {
    if (_gateway && _gateway->OrvexEnable()) {
        _qexParams = _gateway->JuvParameters();
    }
}

void QexRpcParametersAdjustment::Apply(FALO::InitTimeParams& parameters) {
    if (_qexParams.InitTime) {
        Log::Debug("Init-time parameters adjustment applied: QEX RPC params loaded");
        parameters = std::move(*_qexParams.InitTime);
    }
}

void QexRpcParametersAdjustment::Apply(FALO::RunTimeParams& parameters) {
    if (_qexParams.RunTime) {
        parameters = std::move(*_qexParams.RunTime);
        // The driver processes stereo itself, so unless its tuning says otherwise the renderer leaves stereo alone.
        parameters.StereoCPBypassMode = parameters.StereoCPBypassMode.value_or(SKIP_CONTENT_PROCESSING);
        parameters.StereoBypassJuvDll = parameters.StereoBypassJuvDll.value_or(true);
        Log::Debug("Runtime parameters adjustment applied: QEX RPC params loaded");
    }
}

bool StereoBypassAdjustment::CanBeApplied() const {
    return _gateway.QexType() == QexUtilities::QexType::OrvexVolaroCore;
}

void StereoBypassAdjustment::Apply(FALO::RunTimeParams& parameters) {
    Log::Debug("Runtime parameters adjustment applied: stereo processing bypass disabled");
    parameters.StereoCPBypassMode = SKIP_CONTENT_PROCESSING;
    parameters.StereoBypassJuvDll = false;
}

} // namespace Orvex::Common::AudioConfiguration
