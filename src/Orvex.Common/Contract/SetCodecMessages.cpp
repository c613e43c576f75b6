#include "Orvex.Common/Contract/SetCodecMessages.h"

#include "Orvex.Common/Contract/PropertySets.h"

namespace Orvex::Common::Contract {

using Platform::ValueSet;

SetCodecCommand SetCodecCommand::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        // Braces, so that the first key that is missing is the one that is named.
        return SetCodecCommand{RequiredText(propertySet, Keys::DEVICE_ID),
                               RequiredText(propertySet, Keys::MEDIA_CODEC_NAME),
                               RequiredText(propertySet, Keys::TOKEN)};
    });
}

ValueSet SetCodecCommand::Payload() const {
    auto payload = CommandPayload(Commands::SET_CODEC);
    payload.Set(Keys::DEVICE_ID, _deviceId);
    payload.Set(Keys::MEDIA_CODEC_NAME, _mediaCodecName);
    payload.Set(Keys::TOKEN, _token);
    return payload;
}

SetCodecResponse SetCodecResponse::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        const auto outcome = ResponseOutcome::Read(propertySet, MIXED_CASE_STATUS);
        return SetCodecResponse(outcome.Succeeded, outcome.Error);
    });
}

std::string SetCodecResponse::ResponseDetails() const {
    return _details(Commands::SET_CODEC);
}

} // namespace Orvex::Common::Contract
