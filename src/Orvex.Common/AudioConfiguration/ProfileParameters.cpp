#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"

#include "base/Json.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

constexpr auto FIELDS = std::tuple{
    Field{"IntelligentEqualizerType", &ProfileParameters::IntelligentEqualizerType},
    Field{"CustomEqualizerSettings", &ProfileParameters::CustomEqualizerSettings},
    Field{"IsPerformanceMode", &ProfileParameters::IsPerformanceMode},
    Field{"IsSurroundVirtualizerEnabled", &ProfileParameters::IsSurroundVirtualizerEnabled},
    Field{"IsDialogueEnhancerEnabled", &ProfileParameters::IsDialogueEnhancerEnabled},
    Field{"IsVolumeLevelerEnabled", &ProfileParameters::IsVolumeLevelerEnabled},
    Field{"GamingSubProfile", &ProfileParameters::GamingSubProfile},
    Field{"Type", &ProfileParameters::Type},
};

} // namespace

void ProfileParameters::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, FIELDS);
}

void ProfileParameters::ReadJson(const JsonReader& reader) {
    ReadFields(reader, *this, FIELDS);
}

} // namespace Orvex::Common::AudioConfiguration
