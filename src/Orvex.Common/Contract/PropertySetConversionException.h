#pragma once

#include "base/Exception.h"
#include "platform/ValueSet.h"

#include <memory>

namespace Orvex::Common::Contract {

/// A received set cannot become the message that it should be. The inner failure says why.
class PropertySetConversionException : public ExceptionKind<"PropertySetConversionException"> {
public:
    PropertySetConversionException(const Platform::ValueSet& propertySet, std::exception_ptr inner)
        : ExceptionKind("Invalid property set for convertion to app service response", std::move(inner)),
          _propertySet(std::make_shared<Platform::ValueSet>(propertySet)) {}

    const Platform::ValueSet& PropertySet() const { return *_propertySet; }

private:
    // Shared, so that copying the failure cannot fail.
    std::shared_ptr<const Platform::ValueSet> _propertySet;
};

/// Answers what `read` makes of the set; any failure of it becomes a `PropertySetConversionException`.
template <class Read>
auto ConvertPropertySet(const Platform::ValueSet& propertySet, const Read& read) {
    try {
        return read();
    } catch (const std::exception&) {
        throw PropertySetConversionException(propertySet, std::current_exception());
    }
}

} // namespace Orvex::Common::Contract
