#pragma once

#include "Orvex.Common/QexUtilities/IQexVolaroRpcGateway.h"

// The marks of the audio editions.
namespace Orvex::Common::QexUtilities {

class IQexAudioRpcGateway : public virtual IQexVolaroRpcGateway {};
class IQexAudioPremiumGateway : public virtual IQexAudioRpcGateway {};
class IQexAudioSpeakerSystemGateway : public virtual IQexAudioPremiumGateway {};

} // namespace Orvex::Common::QexUtilities
