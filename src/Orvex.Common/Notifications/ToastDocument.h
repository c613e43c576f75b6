#pragma once

#include "base/Exception.h"

#include <string>

namespace Orvex::Common::Notifications {

/// An XML text that is known to be well formed.
class ToastDocument {
public:
    /// Raises `FormatException`, with the place and the reason, for any other text.
    explicit ToastDocument(std::string xml);

    const std::string& Xml() const { return _xml; }

private:
    std::string _xml;
};

} // namespace Orvex::Common::Notifications
