#pragma once

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/Interface.h"

#include <memory>
#include <span>
#include <string>

/// The capability-exchange component: the way into the property stores from which the renderers take their parameters.
namespace Orvex::Platform::ZorpComponent {

/// The key of a set of parameters in a store. The VORTA kinds are those of a tuned monitor.
BOOST_DEFINE_ENUM_CLASS(OrvexCodec, FALO, TUMI, GRESK, VORTA_FALO, VORTA_TUMI, VORTA_FALO_QUORM, VORTA_TUMI_QUORM)
BOOST_DEFINE_ENUM_CLASS(ParamsType, Init, Runtime)

/// One record's binary image, in the form that a store takes.
class IParamsObject : public Interface {
public:
    virtual ParamsType Type() const = 0;
    virtual const Bytes& Image() const = 0;
};

/// One endpoint's property store. Any thread may use it.
class IPropertyStoreProxy : public Interface {
public:
    /// Whether the store takes parameter objects.
    virtual bool IsSupported() = 0;

    virtual std::unique_ptr<IParamsObject> CreateInitObject(Bytes initParams) = 0;
    virtual std::unique_ptr<IParamsObject> CreateRuntimeObject(Bytes runtimeParams) = 0;

    /// An object of a type that is not among the given ones stays as it is.
    virtual void SetParamsObjects(OrvexCodec codec, bool isXbox,
                                  std::span<const std::unique_ptr<IParamsObject>> paramsObjects) = 0;

    virtual void SetVolaroProfile(const Bytes& volaroProfileParam) = 0;
};

} // namespace Orvex::Platform::ZorpComponent

namespace Orvex::Platform {

class IZorpComponent : public Interface {
public:
    /// Raises `ComException` when the component or the endpoint is missing.
    virtual std::shared_ptr<ZorpComponent::IPropertyStoreProxy> OpenProxy(const std::string& instancePath) = 0;
};

} // namespace Orvex::Platform
