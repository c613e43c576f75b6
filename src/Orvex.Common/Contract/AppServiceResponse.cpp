/*
 * Turns a response's outcome into status entries and log text, and reads it back from a received
 * set.
 */
#include "Orvex.Common/Contract/AppServiceResponse.h"

#include "Orvex.Common/Contract/MessageNames.h"
#include "base/Format.h"

namespace Orvex::Common::Contract {

using Platform::ValueSet;

ResponseOutcome ResponseOutcome::Read(const ValueSet& propertySet, StatusFamily family) {
    const auto* status = std::get_if<std::string>(&propertySet.At(Keys::STATUS));
    // The comparison is exact: "Ok" read with the upper-case family counts as a failure, and so
    // does a status that is not text.
    if (status != nullptr && *status == family.Success) {
        return {};
    }
    return {false, propertySet.TryGet<std::string>(family.Failure)};
}

ValueSet AppServiceResponse::_statusPayload(StatusFamily family) const {
    if (Succeeded()) {
        return {{Keys::STATUS, std::string(family.Success)}};
    }
    // The failure word serves twice. For the mixed-case family the set is "Status" = "Error" and
    // "Error" = the text.
    return {{Keys::STATUS, std::string(family.Failure)}, {family.Failure, Platform::TextOrNull(Error())}};
}

std::string AppServiceResponse::_details(std::string_view command, std::string_view before,
                                         std::string_view after) const {
    return Format("{} response details:{}\n\t{}{}", command, before, Succeeded() ? "Success" : "Failed", after);
}

std::string ErrorResponse::ResponseDetails() const {
    return Format("\n\tError details: {}", Error());
}

} // namespace Orvex::Common::Contract
