#pragma once

#include "platform/Activation.h"

namespace Orvex::SpatialCodecs {

/// The module's one entrance: it makes the app service, the three background tasks and the validation utilities.
const Platform::IActivationFactory& GetActivationFactory();

} // namespace Orvex::SpatialCodecs
