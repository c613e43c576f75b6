#pragma once

#include "base/Bytes.h"
#include "base/Interface.h"
#include "parameter-records/GRESK/RunTimeParams.h"

namespace Orvex::Common::AudioConfiguration {

/// Keeps the record of the home-theater renderer.
class IGreskConfigurationManager : public Interface {
public:
    virtual GRESK::RunTimeParams GetRunTimeParameters() = 0;

    /// Empty: this renderer has no init-time record.
    virtual Bytes GetSerializedInitTimeParameters() = 0;
    virtual Bytes GetSerializedRunTimeParameters() = 0;

    /// A failed store raises `IOException`.
    virtual void SetChannelUpmixerEnabled(bool enabled) = 0;
    virtual bool GetChannelUpmixerEnabled() = 0;
};

} // namespace Orvex::Common::AudioConfiguration
