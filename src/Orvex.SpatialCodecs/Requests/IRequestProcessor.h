#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "base/Interface.h"
#include "platform/ValueSet.h"

namespace Orvex::SpatialCodecs {

class IRequestProcessor : public Interface {
public:
    /// Answers one request; a bad one with an error response. Any thread may call it.
    virtual Platform::ValueSet ProcessRequest(const Platform::ValueSet& message, const CallerInfo& callerInfo) = 0;
};

} // namespace Orvex::SpatialCodecs
