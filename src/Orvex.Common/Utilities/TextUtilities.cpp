#include "Orvex.Common/Utilities/TextUtilities.h"

#include "base/Text.h"

#include <algorithm>

namespace Orvex::Common::Utilities::TextUtilities {

std::string ProcessCaller(std::string_view filePath, std::string_view memberName) {
    if (filePath.empty()) {
        return std::string(memberName);
    }
    const auto separator = filePath.find_last_of("/\\");
    const auto fileName = separator == std::string_view::npos ? filePath : filePath.substr(separator + 1);
    std::string caller;
    caller.reserve(fileName.size() + memberName.size() + 3);
    caller.append(fileName).append("+<").append(memberName).append(">");
    return caller;
}

std::string RemovePath(std::string_view text, std::string_view fileName) {
    const auto ending = std::string(fileName) + '\'';
    std::string result;
    for (auto line : Split(text, "\n")) {
        const auto quote = line.find('\'');
        if (const auto name = line.rfind(ending); name != std::string_view::npos && quote < name) {
            result.append(line.substr(0, quote + 1));
            line.remove_prefix(name);
        }
        result.append(line).append("\n");
    }
    result.resize(result.empty() ? 0 : result.size() - 1);
    return result;
}

bool ContainsOnlyAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace Orvex::Common::Utilities::TextUtilities
