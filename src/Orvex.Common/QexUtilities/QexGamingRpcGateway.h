#pragma once

#include "Orvex.Common/QexUtilities/IQexGamingRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexVolaroRpcGateway.h"

namespace Orvex::Common::QexUtilities {

/// The gateway of the gaming editions. Their sub-profiles are kinds of game, which leaves one custom profile.
class QexGamingRpcGateway final : public QexVolaroRpcGateway, public virtual IQexGamingRpcGateway {
public:
    using QexVolaroRpcGateway::QexVolaroRpcGateway;

    std::string_view Name() const override { return "QexGamingRpcGateway"; }

    std::optional<GamingSubProfileType> GamingSubProfile() const override;
    void SetGamingSubProfile(std::optional<GamingSubProfileType> subProfile) override;

    bool IsRadarEnabled() const override;
    void SetIsRadarEnabled(bool enable) override;
    std::pair<float, float> RadarPosition() const override;
    void SetRadarPosition(std::pair<float, float> position) override;
    float RadarSize() const override;
    void SetRadarSize(float size) override;
    float RadarTransparency() const override;
    void SetRadarTransparency(float transparency) override;
    std::string DefaultUITheme() const override;
    std::int32_t RadarSkin() const override;
    void SetRadarSkin(std::int32_t skin) override;

    float VolumeLevelerValue() const;
    void SetVolumeLevelerValue(float value);
    float DialogueEnhancerValue() const;
    void SetDialogueEnhancerValue(float value);
    float SurroundVirtualizerValue() const;
    void SetSurroundVirtualizerValue(float value);

private:
    ProfileType _getCustomProfileType() const override { return ProfileType::Custom1; }
    void _setCustomProfileType(ProfileType newValue) override;

    /// Warns when it is not.
    bool _isGameProfileActive(std::string_view verb) const;
};

} // namespace Orvex::Common::QexUtilities
