/*
 * Requests an in-app review through the context that `_storeContext` gives at the time of the
 * call, so a switched user counts from the next request on.
 */
#pragma once

#include "Orvex.Common/Store/IRequestsHelper.h"
#include "Orvex.Common/Store/IWindowsStoreContext.h"

#include <utility>

namespace Orvex::Common::Store {

class RequestsHelper final : public IRequestsHelper {
public:
    explicit RequestsHelper(std::shared_ptr<IWindowsStoreContext> storeContext)
        : _storeContext(std::move(storeContext)) {}

    bool RequestInAppReview() override;

private:
    std::shared_ptr<IWindowsStoreContext> _storeContext;
};

} // namespace Orvex::Common::Store
