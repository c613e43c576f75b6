#pragma once

#include <string>
#include <string_view>

namespace Orvex::Common::Utilities::TextExtensions {

inline constexpr char TAB = '\t';

inline void AppendWithTab(std::string& builder, std::string_view value) {
    builder.append(1, TAB).append(value);
}

inline void AppendLineWithTab(std::string& builder, std::string_view value) {
    AppendWithTab(builder, value);
    builder.append("\r\n");
}

} // namespace Orvex::Common::Utilities::TextExtensions
