#pragma once

#include "base/Interface.h"

#include <memory>
#include <string_view>

namespace Orvex::Platform {

/// All that the platform knows of a module.
class IActivationFactory : public Interface {
public:
    /// A new object of the runtime class, which the caller asks for the interface it needs; null for an unknown name.
    virtual std::shared_ptr<Interface> ActivateInstance(std::string_view runtimeClassName) const = 0;
};

} // namespace Orvex::Platform
