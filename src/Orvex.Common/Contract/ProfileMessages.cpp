/*
 * Reads and writes the messages that carry a whole sound profile as JSON text. `ReadProfile` and
 * `WithProfile` serve the get, set and sync messages alike, so all three share one format.
 */
#include "Orvex.Common/Contract/ProfileMessages.h"

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/Contract/PropertySets.h"

namespace Orvex::Common::Contract {
namespace {

using Platform::ValueSet;

OptionalProfile ReadProfile(const ValueSet& propertySet, std::string_view key = Keys::PROFILE_PARAMETERS) {
    return ConvertPropertySet(propertySet, [&] {
        return RecordFromJson<AudioConfiguration::ProfileParameters>(RequiredText(propertySet, key));
    });
}

// Takes the set by value, so a fresh payload can be passed in and returned with the profile added.
ValueSet WithProfile(ValueSet payload, const OptionalProfile& profile) {
    payload.Set(Keys::PROFILE_PARAMETERS, SerializeJson(profile, PROFILE_JSON_STYLE));
    return payload;
}

} // namespace

ValueSet GetProfileCommand::Payload() const {
    return CommandPayload(Commands::GET_PROFILE);
}

GetProfileResponse GetProfileResponse::FromPropertySet(const ValueSet& propertySet) {
    GetProfileResponse response(ConvertPropertySet(propertySet, [&] { return ResponseOutcome::Read(propertySet); }));
    if (response.Succeeded()) {
        // The profile manager stays null in a response read from a set, so its own `Payload` has
        // no test-mode entry even if the received set had one.
        response._parameters = ReadProfile(propertySet);
    }
    return response;
}

ValueSet GetProfileResponse::Payload() const {
    if (!Succeeded()) {
        return _statusPayload();
    }
    auto payload = WithProfile({}, _parameters);
    payload.Set(Keys::STATUS, std::string(UPPER_CASE_STATUS.Success));
    // Asked anew on each call, so two payloads of one response can differ when the flag changes in
    // between.
    if (_profileManager && _profileManager->GetTestModeFlag()) {
        payload.Set(Keys::TEST_MODE, true);
    }
    return payload;
}

std::string GetProfileResponse::ResponseDetails() const {
    // The name is left empty when the profile is absent, as it is after a failure.
    return _details(Commands::GET_PROFILE, "\n\tProfile: " + (_parameters ? EnumName(_parameters->Type) : ""));
}

SetProfileCommand SetProfileCommand::FromPropertySet(const ValueSet& propertySet) {
    // Presence alone decides: when "ProfileParameters" is there but cannot be read, "Value" is not
    // tried.
    const auto key = propertySet.Contains(Keys::PROFILE_PARAMETERS) ? Keys::PROFILE_PARAMETERS : Keys::VALUE;
    return SetProfileCommand(ReadProfile(propertySet, key));
}

ValueSet SetProfileCommand::Payload() const {
    // The profile is written under "ProfileParameters" even if it was read from "Value".
    return WithProfile(CommandPayload(Commands::SET_PROFILE), _parameters);
}

SyncProfileCommand SyncProfileCommand::FromPropertySet(const ValueSet& propertySet) {
    return SyncProfileCommand(ReadProfile(propertySet));
}

ValueSet SyncProfileCommand::Payload() const {
    return WithProfile(CommandPayload(Commands::SYNC_PROFILE), _parameters);
}

} // namespace Orvex::Common::Contract
