#pragma once

#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "base/Exception.h"

namespace Orvex::Common::QexUtilities {

/// For a caller to whom a refused connection is a failure. The gateway itself answers false instead.
class QexRpcEndpointNotOpenedException final : public ExceptionKind<"QexRpcEndpointNotOpenedException">,
                                               public EventTracking::IParametrized {
public:
    QexRpcEndpointNotOpenedException(const std::string& message, std::int64_t returnedValue);

    const TrackParameters& Parameters() const override { return _parameters; }

private:
    TrackParameters _parameters;
};

} // namespace Orvex::Common::QexUtilities
