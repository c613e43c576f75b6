/*
 * Builds and reads the messages that ask for a codec's parameter records and that carry them as
 * binary images. The keys of the images depend on the codec, so a reader takes the status first,
 * then the codec, and only then the images. A failed response holds nothing but its status and
 * text.
 */
#include "Orvex.Common/Contract/ParameterMessages.h"

#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Utilities/ValueSetExtensions.h"

namespace Orvex::Common::Contract {
namespace {

using Platform::PropertyValue;
using Platform::ValueSet;

/// The key must be there; its value may be null.
template <class T>
std::optional<T> ReadNullable(const ValueSet& propertySet, std::string_view key) {
    // The result is dropped on purpose: the lookup insists on the key, so that a missing entry is
    // not mistaken for a null one.
    propertySet.At(key);
    return Utilities::ValueSetExtensions::GetValue<T>(propertySet, key);
}

void SetImage(ValueSet& payload, std::string_view key, const std::optional<Bytes>& image) {
    // An absent image still gets both its keys, with null values, because `ReadNullable` demands
    // the image's key on the way back.
    payload.Set(key, image ? PropertyValue(*image) : PropertyValue());
    // An image of 300 bytes under key K adds "K_size" = 300, and an empty image adds 0, not null.
    // `FromPropertySet` does not read this entry.
    payload.Set(Format("{}_size", key),
                image ? PropertyValue(static_cast<std::int32_t>(image->size())) : PropertyValue());
}

} // namespace

CodecWireNames::CodecWireNames(OrvexCodec codec)
    : CodecGuid(IdentityHelper::CodecGuids.At(codec)),
      InitTimeKey(IdentityHelper::InitTimeParamsKeys.At(codec)),
      RunTimeKey(IdentityHelper::RunTimeParamsKeys.At(codec)) {}

OrvexCodec ReadCodec(const ValueSet& propertySet) {
    return IdentityHelper::GetCodecFromGuid(RequiredText(propertySet, Keys::MEDIA_CODEC_NAME));
}

ValueSet GetConfigurationCommand::Payload() const {
    auto payload = CommandPayload(Commands::GET_CONFIGURATIONS);
    // The text goes out unchecked; `ReadCodec` expects a GUID under this key.
    payload.Set(Keys::MEDIA_CODEC_NAME, _mediaCodecName);
    return payload;
}

ValueSet GetRuntimeParametersCommand::Payload() const {
    auto payload = CommandPayload(Commands::GET_RUNTIME_PARAMETERS);
    payload.Set(Keys::DEVICE_ID, _deviceId);
    payload.Set(Keys::MEDIA_CODEC_NAME, _mediaCodecName);
    return payload;
}

GetRuntimeParametersResponse GetRuntimeParametersResponse::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        // A failure has to leave here, since its set carries neither codec nor images and the
        // lookups below would raise.
        if (auto outcome = ResponseOutcome::Read(propertySet); !outcome.Succeeded) {
            return GetRuntimeParametersResponse(std::move(outcome));
        }
        const auto codec = ReadCodec(propertySet);
        const CodecWireNames names(codec);
        return GetRuntimeParametersResponse{ReadNullable<std::string>(propertySet, Keys::AUDIO_RENDERER_ID), codec,
                                            ReadNullable<Bytes>(propertySet, names.InitTimeKey),
                                            ReadNullable<Bytes>(propertySet, names.RunTimeKey)};
    });
}

std::string_view GetRuntimeParametersResponse::MediaCodecName() const {
    return IdentityHelper::CodecGuids.At(_codec);
}

ValueSet GetRuntimeParametersResponse::Payload() const {
    auto payload = _statusPayload();
    // A failed response still has the codec `Unsupported`, for which `CodecWireNames` raises, so
    // the names are built only after a success.
    if (Succeeded()) {
        const CodecWireNames names(_codec);
        payload.Set(Keys::AUDIO_RENDERER_ID, Platform::TextOrNull(_audioRendererId));
        payload.Set(Keys::MEDIA_CODEC_NAME, std::string(names.CodecGuid));
        SetImage(payload, names.InitTimeKey, _initTimeParams);
        SetImage(payload, names.RunTimeKey, _runTimeParams);
    }
    return payload;
}

std::string GetRuntimeParametersResponse::ResponseDetails() const {
    return _details(Commands::GET_RUNTIME_PARAMETERS,
                    Format("\n\tAudioRendererId: {}\n\tCodec: {}", _audioRendererId, _codec));
}

} // namespace Orvex::Common::Contract
