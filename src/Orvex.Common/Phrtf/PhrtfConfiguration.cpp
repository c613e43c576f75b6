#include "Orvex.Common/Phrtf/PhrtfConfiguration.h"

namespace Orvex::Common::Phrtf {

void PhrtfActivationStateConverter::Write(const JsonWriter& writer, PhrtfState state) {
    writer.Boolean(state == PhrtfState::Active);
}

PhrtfState PhrtfActivationStateConverter::Read(const JsonReader& reader) {
    if (!reader.IsBoolean()) {
        reader.Fail("Expected true or false");
    }
    return reader.Boolean() ? PhrtfState::Active : PhrtfState::Inactive;
}

void PhrtfConfiguration::AssignNewSettingsFile(const std::optional<PhrtfSettings>& newSettings) {
    Checksum = newSettings ? newSettings->GetChecksum() : "";
    SettingsFileName = newSettings ? newSettings->GetFileName().value_or("") : "";
}

std::string PhrtfConfiguration::ToString() const {
    return Format("PhrtfConfiguration: PhrtfState={}, ServerResponse={}, SettingsFileName={}, UserId={}, Data={}.",
                  PhrtfState, ServerResponse, SettingsFileName, UserId, Checksum);
}

} // namespace Orvex::Common::Phrtf
