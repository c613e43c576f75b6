#pragma once

#include "base/Exception.h"

#include <filesystem>
#include <optional>

namespace Orvex::Common::Storage {

/// A denied access to the settings file, with what is known of the file.
class UnathorizedFileAccessException final : public ExceptionKind<"UnathorizedFileAccessException"> {
public:
    /// Has `other` as its cause, and that one's HRESULT. The fallback serves when the file cannot be described.
    UnathorizedFileAccessException(std::exception_ptr other, const std::string& fallbackMessage,
                                   const std::optional<std::filesystem::path>& path);

    std::int32_t HResult() const override;

private:
    static std::string _createMessage(const std::optional<std::filesystem::path>& filePath,
                                      const std::string& fallbackMessage);
};

} // namespace Orvex::Common::Storage
