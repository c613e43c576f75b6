#pragma once

#include "base/Interface.h"

#include <filesystem>

namespace Orvex::Common::VolaroForMonitors {

class IFileUtility : public Interface {
public:
    /// False for a folder, and for a path that cannot be looked at.
    virtual bool Exists(const std::filesystem::path& path) const = 0;
};

} // namespace Orvex::Common::VolaroForMonitors
