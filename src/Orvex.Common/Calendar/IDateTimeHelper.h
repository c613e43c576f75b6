#pragma once

#include "base/DateTimeOffset.h"
#include "base/Interface.h"

namespace Orvex::Common::Calendar {

class IDateTimeHelper : public Interface {
public:
    /// Local time, with its offset.
    virtual DateTimeOffset Now() const = 0;
};

} // namespace Orvex::Common::Calendar
