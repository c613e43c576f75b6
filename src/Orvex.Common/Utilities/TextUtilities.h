#pragma once

#include <string>
#include <string_view>

namespace Orvex::Common::Utilities::TextUtilities {

/// "File.cpp+<Member>", without the file's folders; the member's name alone when there is no path.
std::string ProcessCaller(std::string_view filePath, std::string_view memberName);

/// In each line, shortens all from the first apostrophe to the last "<fileName>'" to "'<fileName>'".
std::string RemovePath(std::string_view text, std::string_view fileName);

bool ContainsOnlyAscii(std::string_view text);

} // namespace Orvex::Common::Utilities::TextUtilities
