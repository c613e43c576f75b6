#pragma once

#include "base/Interface.h"

namespace Orvex::Host {

/// Where the application's one window appears.
class IScreen : public Interface {
public:
    virtual void ShowWindow() = 0;
    virtual void WaitUntilClosed() = 0;
};

} // namespace Orvex::Host
