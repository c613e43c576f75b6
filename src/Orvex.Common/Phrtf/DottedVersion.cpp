#include "Orvex.Common/Phrtf/DottedVersion.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvex::Common::Phrtf {

std::string DottedVersion::ToString() const {
    return fmt::format("{}", fmt::join(Numbers, "."));
}

void DottedVersion::WriteJson(const JsonWriter& writer) const {
    writer.Text(ToString());
}

void DottedVersion::ReadJson(const JsonReader& reader) {
    const auto text = reader.IsText() ? reader.Text() : "";
    Numbers.clear();
    for (const auto piece : Split(text, ".")) {
        Numbers.push_back(ParseInteger<std::int32_t>(piece).value_or(-1));
    }
    if (Numbers.size() < 2 || Numbers.size() > 4 || std::ranges::min(Numbers) < 0) {
        reader.Fail("Expected a version of two to four numbers");
    }
}

} // namespace Orvex::Common::Phrtf
