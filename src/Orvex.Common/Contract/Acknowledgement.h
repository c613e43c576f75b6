/*
 * Gives commands whose answer carries no data a response type of their own. The template argument
 * only labels the log text; reading and writing the status is left to the base class and
 * `ResponseOutcome`.
 */
#pragma once

#include "Orvex.Common/Contract/AppServiceResponse.h"
#include "Orvex.Common/Contract/PropertySetConversionException.h"

namespace Orvex::Common::Contract {

/// A response that says nothing but its outcome.
template <const std::string_view& Command>
class Acknowledgement final : public AppServiceResponse {
public:
    // Stands for success, because a default `ResponseOutcome` has succeeded.
    Acknowledgement() = default;

    static Acknowledgement FromPropertySet(const Platform::ValueSet& propertySet) {
        return ConvertPropertySet(propertySet, [&] { return Acknowledgement(ResponseOutcome::Read(propertySet)); });
    }

    Platform::ValueSet Payload() const override { return _statusPayload(); }
    std::string ResponseDetails() const override { return _details(Command); }

private:
    explicit Acknowledgement(ResponseOutcome outcome) : AppServiceResponse(std::move(outcome)) {}
};

} // namespace Orvex::Common::Contract
