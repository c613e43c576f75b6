#pragma once

#include "Orvex.Common/QexUtilities/IQexExtendedSoundSettings.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"

namespace Orvex::Common::QexUtilities {

/// Marks the spatial editions. The gaming and the audio editions bear it too, so ask for those first.
class IQexVolaroRpcGateway : public virtual IQexRpcGateway, public virtual IQexExtendedSoundSettings {};

} // namespace Orvex::Common::QexUtilities
