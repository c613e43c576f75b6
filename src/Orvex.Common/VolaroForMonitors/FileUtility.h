#pragma once

#include "Orvex.Common/VolaroForMonitors/IFileUtility.h"

namespace Orvex::Common::VolaroForMonitors {

class FileUtility final : public IFileUtility {
public:
    bool Exists(const std::filesystem::path& path) const override {
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored);
    }
};

} // namespace Orvex::Common::VolaroForMonitors
