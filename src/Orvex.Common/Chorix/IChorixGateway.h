#pragma once

#include "Orvex.Common/QexUtilities/NoiseSuppressionLevel.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"
#include "platform/PackageVersion.h"

#include <memory>

namespace Orvex::Common::Chorix {

class VanticEvents;

enum class VoiceMode { Collaboration = 1, Privacy = 2 };
BOOST_DESCRIBE_ENUM(VoiceMode, Collaboration, Privacy)

BOOST_DEFINE_ENUM_CLASS(MicType, None, AnalogMic, DigitalMic)

/// The voice-processing settings. Any thread may use them, between an `Open` and a `Close` of its own.
class IChorixGateway : public Interface {
public:
    virtual bool IsSupported() const = 0;
    virtual Platform::PackageVersion Version() const = 0;
    virtual Platform::PackageVersion TuningXmlVersion() const = 0;

    virtual VoiceMode Mode() const = 0;
    virtual void SetMode(VoiceMode mode) = 0;
    virtual bool TypeNoiseSuppressionEnabled() const = 0;
    virtual void SetTypeNoiseSuppressionEnabled(bool enable) = 0;
    virtual QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const = 0;
    virtual void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) = 0;
    virtual bool BypassEnabled() const = 0;
    virtual void SetBypassEnabled(bool enable) = 0;
    virtual Chorix::MicType MicType() const = 0;
    virtual bool IsDirty() const = 0;
    virtual bool NoiseCompensationEnabled() const = 0;
    virtual void SetNoiseCompensationEnabled(bool enable) = 0;
    virtual void Reset() = 0;

    /// The first user opens the connection. After a failure no `Close` is due.
    virtual void Open() = 0;
    /// The last user closes the connection.
    virtual void Close() = 0;

    /// Also raised when the connection opens, from inside `Open`: a subscriber must not open or close.
    virtual Event<>& PropertyChanged() = 0;
    virtual std::shared_ptr<Chorix::VanticEvents> VanticEvents() const = 0;
};

} // namespace Orvex::Common::Chorix
