#pragma once

#include "base/Interface.h"

namespace Orvex::Common::Store {

class IRequestsHelper : public Interface {
public:
    /// Has the store show its rating-and-review dialog. True when the user went through with it. Never fails.
    virtual bool RequestInAppReview() = 0;
};

} // namespace Orvex::Common::Store
