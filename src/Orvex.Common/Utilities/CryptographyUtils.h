#pragma once

#include "Orvex.Common/Json/IJsonSerializable.h"

#include <string>
#include <string_view>

namespace Orvex::Common::Utilities::CryptographyUtils {

/// MD5 in 32 upper-case digits, with "?" for each character outside ASCII. It detects damage, not forgery.
std::string GetChecksum(std::string_view json);
std::string GetChecksum(const Json::IJsonSerializable& content);

} // namespace Orvex::Common::Utilities::CryptographyUtils
