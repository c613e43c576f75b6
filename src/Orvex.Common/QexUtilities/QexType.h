#pragma once

#include "base/Enum.h"

namespace Orvex::Common::QexUtilities {

/// The edition of the driver.
BOOST_DEFINE_ENUM_CLASS(QexType, None, OrvexVolaro, OrvexVolaroCore, OrvexVolaroSpeakerSystem,
                        OrvexVolaroSpeakerSystemForGaming, OrvexVolaroSoundSystem, OrvexVolaroForGaming, OrvexAudio,
                        OrvexAudioPremium, OrvexAudioSpeakerSystem)

} // namespace Orvex::Common::QexUtilities
