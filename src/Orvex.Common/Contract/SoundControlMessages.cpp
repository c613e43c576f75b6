#include "Orvex.Common/Contract/SoundControlMessages.h"

#include "Orvex.Common/Contract/PropertySets.h"

namespace Orvex::Common::Contract {

using Platform::ValueSet;

SoundControlCommand SoundControlCommand::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        // Braces, so that the first key that is missing is the one that is named.
        return SoundControlCommand{
            RequiredText(propertySet, Keys::ACTION),
            RequiredText(propertySet, Keys::PROPERTY),
            RequiredText(propertySet, Keys::TOKEN),
            RecordFromJson<AudioConfiguration::ProfileParameters>(RequiredText(propertySet, Keys::VALUE)),
        };
    });
}

ValueSet SoundControlCommand::Payload() const {
    auto payload = CommandPayload(Commands::SOUND_CONTROL);
    payload.Set(Keys::ACTION, _action);
    payload.Set(Keys::PROPERTY, _property);
    payload.Set(Keys::TOKEN, _token);
    payload.Set(Keys::VALUE, SerializeJson(_value, PROFILE_JSON_STYLE));
    return payload;
}

SoundControlResponse SoundControlResponse::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        const auto outcome = ResponseOutcome::Read(propertySet, MIXED_CASE_STATUS);
        return SoundControlResponse(outcome.Succeeded, RequiredText(propertySet, Keys::VALUE));
    });
}

ValueSet SoundControlResponse::Payload() const {
    ValueSet payload{
        {Keys::STATUS, std::string(Succeeded() ? MIXED_CASE_STATUS.Success : MIXED_CASE_STATUS.Failure)},
        {Keys::VALUE, _response.empty() ? "null" : _response},
    };
    if (!Succeeded()) {
        payload.Set(MIXED_CASE_STATUS.Failure, {});
    }
    return payload;
}

std::string SoundControlResponse::ResponseDetails() const {
    return _details(Commands::SOUND_CONTROL, {}, "\n\t" + _response);
}

} // namespace Orvex::Common::Contract
