#pragma once

#include <string>

namespace Orvex::Common::Contract {

class IHumanReadableResponse {
public:
    /// Several lines for the log.
    virtual std::string ResponseDetails() const = 0;

protected:
    ~IHumanReadableResponse() = default;
};

} // namespace Orvex::Common::Contract
