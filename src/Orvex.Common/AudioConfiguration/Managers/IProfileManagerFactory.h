#pragma once

#include "base/Interface.h"

#include <memory>

namespace Orvex::Common::AudioConfiguration {

class IProfileManager;

class IProfileManagerFactory : public Interface {
public:
    virtual std::shared_ptr<IProfileManager> CreateProfileManager() = 0;
};

} // namespace Orvex::Common::AudioConfiguration
