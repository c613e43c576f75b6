#pragma once

#include "Orvex.Common/VolaroForMonitors/XmlReader.h"
#include "base/Interface.h"

#include <filesystem>

namespace Orvex::Common::VolaroForMonitors {

class IXmlReaderFactory : public Interface {
public:
    virtual XmlReader Create(const std::filesystem::path& path) const = 0;
};

} // namespace Orvex::Common::VolaroForMonitors
