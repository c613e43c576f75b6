// The input is a display's EDID.

#include "Orvex.Common/EDIDReader.h"
#include "fuzz/Harness.h"

namespace Orvex::Fuzz {

void Feed(std::string_view input) {
    const Bytes edid(input.begin(), input.end());
    Accepts([&] { Check(IsEnumMember(Common::EdidReader::GetKiroProfile(edid)), "A display has a known profile"); });
}

} // namespace Orvex::Fuzz
