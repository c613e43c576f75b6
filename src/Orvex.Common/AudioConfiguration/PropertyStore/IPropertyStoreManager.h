#pragma once

#include "base/Interface.h"

#include <memory>

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpoint;

/// Puts the renderers' records into the endpoints' property stores. "Ombra" stands for the headphone and the
/// built-in-speaker renderer, "Kiro" for the home-theater renderer.
///
/// A failure ends a write where it happens and is tracked, not raised; what was written stays. In place of a null
/// endpoint, Ombra writes take the active endpoint and Kiro writes the default one.
class IPropertyStoreManager : public Interface {
public:
    virtual void WriteOmbraInitParametersForAllEndpoints() = 0;
    virtual void WriteOmbraInitParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) = 0;
    virtual void WriteOmbraRuntimeParametersForAllEndpoints() = 0;
    virtual void WriteAllOmbraParametersForAllEndpoints() = 0;
    virtual void WriteAllOmbraParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) = 0;

    virtual void WriteKiroInitParametersForAllEndpoints() = 0;
    virtual void WriteKiroRuntimeParametersForAllEndpoints() = 0;
    virtual void WriteAllKiroParametersForAllEndpoints() = 0;
    virtual void WriteAllKiroParametersForEndpoint(std::shared_ptr<IAudioEndpoint> audioEndpoint) = 0;
};

} // namespace Orvex::Common::AudioConfiguration
