// The input is a profile's JSON.

#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "fuzz/Harness.h"

namespace Orvex::Fuzz {

using namespace Common::AudioConfiguration;

void Feed(std::string_view input) {
    ProfileParameters profile;
    if (!Accepts([&] { profile = DeserializeJson<ProfileParameters>(input); })) {
        return;
    }
    CheckRoundTrip(profile);
    CheckRoundTrip(profile, {.EnumsAsNames = true, .OmitNulls = true, .Layout = JsonLayout::Indented});

    if (const auto& equalizer = profile.CustomEqualizerSettings) {
        // Each set of gains, derived from the other.
        CheckRoundTrip(Equalizer(equalizer->GetJuv20Gains(), {}, equalizer->CustomGainRange()));
        CheckRoundTrip(Equalizer({}, equalizer->GetUser10Bands(), equalizer->CustomGainRange()));
        Accepts([&] { equalizer->ToGraphicEqualizerConfig().ToImage(); });
    }
}

} // namespace Orvex::Fuzz
