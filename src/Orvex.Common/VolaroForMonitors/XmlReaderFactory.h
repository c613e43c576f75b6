/*
 * Reads the file at a path and builds an XmlReader straight from the result, keeping nothing
 * between calls.
 */
#pragma once

#include "Orvex.Common/VolaroForMonitors/IXmlReaderFactory.h"
#include "base/Files.h"

namespace Orvex::Common::VolaroForMonitors {

class XmlReaderFactory final : public IXmlReaderFactory {
public:
    XmlReader Create(const std::filesystem::path& path) const override { return XmlReader(ReadFile(path)); }
};

} // namespace Orvex::Common::VolaroForMonitors
