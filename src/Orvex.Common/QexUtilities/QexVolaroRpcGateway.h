/*
 * Adds the equalizer, dialog and virtualizer properties to the RPC gateway it derives from, and
 * supplies the two hooks through which a custom profile is read and written. The hooks forward to
 * private methods that map a custom ProfileType to a sub-profile number and back.
 */
#pragma once

#include "Orvex.Common/QexUtilities/IQexVolaroRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexRpcGateway.h"

namespace Orvex::Common::QexUtilities {

/// The gateway of the spatial editions, and the base of all others. Its three custom profiles are sub-profiles.
class QexVolaroRpcGateway : public QexRpcGateway, public virtual IQexVolaroRpcGateway {
public:
    using QexRpcGateway::QexRpcGateway;

    std::string_view Name() const override { return "QexVolaroRpcGateway"; }

    IntelligentEqualizerType Ieq() const override;
    void SetIeq(IntelligentEqualizerType preset) override;
    bool DialogEnhancerEnable() const override;
    void SetDialogEnhancerEnable(bool enable) override;
    bool SurroundVirtualizerEnable() const override;
    void SetSurroundVirtualizerEnable(bool enable) override;

protected:
    // Both hooks rely on the same offset mapping, so a derived class that overrides one needs the
    // other to match.
    ProfileType _getCustomProfileType() const override { return _getCustomFromSubProfile(); }
    void _setCustomProfileType(ProfileType newValue) override { _setProfileAndSubProfileFromCustom(newValue); }

private:
    ProfileType _getCustomFromSubProfile() const;
    void _setProfileAndSubProfileFromCustom(ProfileType newValue);
};

} // namespace Orvex::Common::QexUtilities
