/*
 * Answers the gateway's questions with fixed values, so callers can use the same interface when no
 * driver is usable. It keeps no state and makes no driver calls: the type is None, the version is
 * default-constructed, and each SKU or support question yields false.
 */
#pragma once

#include "Orvex.Common/QexUtilities/IQexGateway.h"

namespace Orvex::Common::QexUtilities {

/// The gateway where there is no driver that can be used.
class QexStub final : public IQexGateway {
public:
    std::string_view Name() const override { return "QexStub"; }
    Platform::PackageVersion QexVersion() const override { return {}; }
    QexUtilities::QexType QexType() const override { return QexType::None; }

    bool IsQexVolaroSku() const override { return false; }
    bool IsQexVolaroCoreSku() const override { return false; }
    bool IsQexZeltSku() const override { return false; }
    bool IsQexAudioSku() const override { return false; }
    bool IsQexGamingSku() const override { return false; }

    bool IsTumiSupported() const override { return false; }
    bool IsBrixSupported() const override { return false; }
    // Empty, whereas QexRpcGateway returns one of two modes, so callers must test the optional
    // first.
    std::optional<SpatialSound::FALO::StereoCPBypassMode> StereoCPBypassMode() const override { return std::nullopt; }
    bool IsQexProcessingSupported(const AudioConfiguration::IAudioEndpoint* /*endpoint*/) const override {
        return false;
    }
    bool HasDualEndpoint() const override { return false; }
};

} // namespace Orvex::Common::QexUtilities
