/*
 * Sends the store a numbered request for its review dialog and reads success out of the JSON
 * reply. A missing context, an error code, another status or an exception all come out as false.
 */
#include "Orvex.Common/Store/RequestsHelper.h"

#include "Orvex.Common/Logger/Log.h"
#include "base/Json.h"
#include "platform/Store.h"

namespace Orvex::Common::Store {
namespace {

constexpr std::uint32_t RATING_AND_REVIEW_REQUEST = 16;

struct ReviewResponse {
    std::optional<std::string> Status;

    static constexpr auto FIELDS = std::tuple{Field{"status", &ReviewResponse::Status}};
};

} // namespace

bool RequestsHelper::RequestInAppReview() {
    try {
        const auto context = _storeContext->GetCurrent();
        if (!context) {
            return false;
        }
        const auto result = context->SendRequestAsync(RATING_AND_REVIEW_REQUEST, "");
        // The error is tested first, so the response is parsed only when there is none. A reply
        // without a status leaves the optional empty, which is unequal to "success".
        return !result.ExtendedError && DeserializeJson<ReviewResponse>(result.Response).Status == "success";
    } catch (const std::exception& failure) {
        Log::Error(failure, "Exception occurred while requesting in app review");
        return false;
    }
}

} // namespace Orvex::Common::Store
