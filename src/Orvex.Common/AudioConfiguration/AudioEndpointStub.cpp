/*
 * Builds the placeholder behind the base class, so callers need not include the derived type.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpointStub.h"

namespace Orvex::Common::AudioConfiguration {

std::shared_ptr<AudioEndpoint> AudioEndpoint::GetStubEndpoint() {
    // Each call makes a separate object.
    return std::make_shared<AudioEndpointStub>();
}

} // namespace Orvex::Common::AudioConfiguration
