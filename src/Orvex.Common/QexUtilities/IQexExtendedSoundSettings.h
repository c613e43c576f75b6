#pragma once

#include "Orvex.Common/AudioConfiguration/IntelligentEqualizerType.h"
#include "Orvex.Common/QexUtilities/IQexBasicSoundSettings.h"

namespace Orvex::Common::QexUtilities {

using AudioConfiguration::IntelligentEqualizerType;

class IQexExtendedSoundSettings : public virtual IQexBasicSoundSettings {
public:
    virtual IntelligentEqualizerType Ieq() const = 0;
    virtual void SetIeq(IntelligentEqualizerType preset) = 0;

    virtual bool DialogEnhancerEnable() const = 0;
    virtual void SetDialogEnhancerEnable(bool enable) = 0;

    virtual bool SurroundVirtualizerEnable() const = 0;
    virtual void SetSurroundVirtualizerEnable(bool enable) = 0;
};

} // namespace Orvex::Common::QexUtilities
