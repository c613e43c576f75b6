#pragma once

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/IAppServiceResponseWrapper.h"
#include "Orvex.Common/Contract/IHumanReadableResponse.h"

#include <string_view>
#include <utility>

namespace Orvex::Common::Contract {

/// The words in which a response states its outcome. There are two families, and a client knows only its command's.
struct StatusFamily {
    std::string_view Success;
    /// Also the key of the failure's text.
    std::string_view Failure;
};

inline constexpr StatusFamily UPPER_CASE_STATUS{Definitions::RESPONSE_STATUS_OK, Definitions::RESPONSE_STATUS_ERROR};
inline constexpr StatusFamily MIXED_CASE_STATUS{"Ok", "Error"};

struct ResponseOutcome {
    bool Succeeded = true;
    std::optional<std::string> Error = std::nullopt;

    /// Fails when the set has no "Status".
    static ResponseOutcome Read(const Platform::ValueSet& propertySet, StatusFamily family = UPPER_CASE_STATUS);
};

/// What all responses share.
class AppServiceResponse : public IAppServiceResponseWrapper, public IHumanReadableResponse {
public:
    AppServiceResponse(const AppServiceResponse&) = default;
    AppServiceResponse& operator=(const AppServiceResponse&) = default;
    virtual ~AppServiceResponse() = default;

    bool Succeeded() const final { return _outcome.Succeeded; }
    const std::optional<std::string>& Error() const final { return _outcome.Error; }

protected:
    explicit AppServiceResponse(ResponseOutcome outcome = {}) : _outcome(std::move(outcome)) {}

    /// "Status", and after a failure its text.
    Platform::ValueSet _statusPayload(StatusFamily family = UPPER_CASE_STATUS) const;

    /// The log form: a header, then the outcome between the lines given.
    std::string _details(std::string_view command, std::string_view before = {}, std::string_view after = {}) const;

private:
    ResponseOutcome _outcome;
};

/// The answer to a request of any kind that could not be served.
class ErrorResponse final : public AppServiceResponse {
public:
    explicit ErrorResponse(std::string error) : AppServiceResponse({false, std::move(error)}) {}

    Platform::ValueSet Payload() const override { return _statusPayload(); }
    std::string ResponseDetails() const override;
};

} // namespace Orvex::Common::Contract
