/*
 * Declares the requests for a codec's init-time and run-time records and the two forms of answer:
 * `GetConfigurationResponse` carries typed records as JSON, `GetRuntimeParametersResponse` carries
 * raw bytes. Both answers name their codec by GUID and take the keys of the records from
 * `CodecWireNames`. Both are either built by a service from its data or read from a set with
 * `FromPropertySet`, and after a failure they hold no codec and no records.
 */
#pragma once

#include "Orvex.Common/Contract/Acknowledgement.h"
#include "Orvex.Common/Contract/IAppServiceCommandWrapper.h"
#include "Orvex.Common/Contract/PropertySets.h"
#include "Orvex.Common/OrvexCodec.h"

// The renderers' parameter records, as JSON and as binary images.
namespace Orvex::Common::Contract {

/// The names under which a codec and its records travel.
struct CodecWireNames {
    /// Raises `KeyNotFoundException` for any but the three spatial codecs.
    explicit CodecWireNames(OrvexCodec codec);

    // The three members are views and own no text; the payload builders copy the GUID into a
    // `std::string` before they store it.
    std::string_view CodecGuid;
    std::string_view InitTimeKey;
    std::string_view RunTimeKey;
};

/// The codec that a set names under "MediaCodecName", which it must hold.
OrvexCodec ReadCodec(const Platform::ValueSet& propertySet);

// The name given here should be the codec's GUID, since that is what `ReadCodec` resolves under
// the same key. The class does not check it.
class GetConfigurationCommand final : public IAppServiceCommandWrapper {
public:
    explicit GetConfigurationCommand(std::string mediaCodecName) : _mediaCodecName(std::move(mediaCodecName)) {}

    const std::string& MediaCodecName() const { return _mediaCodecName; }

    Platform::ValueSet Payload() const override;

private:
    std::string _mediaCodecName;
};

/// Stands in for the record of a renderer that has none. Its JSON is {}.
struct EmptyParams {
    void WriteJson(const JsonWriter& writer) const { writer.BeginObject(); }
    // Looks at nothing, so members that the JSON may have are not refused here.
    void ReadJson(const JsonReader& /*unused*/) {}
};

// The caller picks the record types to suit the codec. Nothing here compares them with the codec
// found in a set, so both sides must agree on the pair beforehand.
template <class TInitTimeParams, class TRunTimeParams>
class GetConfigurationResponse final : public AppServiceResponse {
public:
    // Always a success, as the base class gets the default outcome; an absent record does not make
    // the response fail.
    GetConfigurationResponse(OrvexCodec codec, std::optional<TInitTimeParams> initTimeParams,
                             std::optional<TRunTimeParams> runTimeParams)
        : _codec(codec), _initTimeParams(std::move(initTimeParams)), _runTimeParams(std::move(runTimeParams)) {}

    /// An empty text gives an absent record.
    GetConfigurationResponse(OrvexCodec codec, std::string_view initTimeJson, std::string_view runTimeJson)
        : GetConfigurationResponse(codec, RecordFromJson<TInitTimeParams>(initTimeJson),
                                   RecordFromJson<TRunTimeParams>(runTimeJson)) {}

    static GetConfigurationResponse FromPropertySet(const Platform::ValueSet& propertySet) {
        return ConvertPropertySet(propertySet, [&] {
            // A failure's set has no codec or records, so it must return before the required reads
            // below.
            if (auto outcome = ResponseOutcome::Read(propertySet); !outcome.Succeeded) {
                return GetConfigurationResponse(std::move(outcome));
            }
            const auto codec = ReadCodec(propertySet);
            const CodecWireNames names(codec);
            // Goes through the JSON constructor: both keys must be there, but an empty text under
            // one of them ends as an absent record.
            return GetConfigurationResponse(codec, RequiredText(propertySet, names.InitTimeKey),
                                            RequiredText(propertySet, names.RunTimeKey));
        });
    }

    // `Unsupported` when the response was read from a failure, so ask `Succeeded` first.
    OrvexCodec Codec() const { return _codec; }
    const std::optional<TInitTimeParams>& InitTimeParams() const { return _initTimeParams; }
    const std::optional<TRunTimeParams>& RunTimeParams() const { return _runTimeParams; }

    Platform::ValueSet Payload() const override {
        auto payload = _statusPayload();
        if (Succeeded()) {
            const CodecWireNames names(_codec);
            payload.Set(Keys::MEDIA_CODEC_NAME, std::string(names.CodecGuid));
            // Both keys are written even for an absent record, because `FromPropertySet` requires
            // both.
            payload.Set(names.InitTimeKey, SerializeJson(_initTimeParams));
            payload.Set(names.RunTimeKey, SerializeJson(_runTimeParams));
        }
        return payload;
    }

    std::string ResponseDetails() const override {
        // The codec line is passed as `after` and so follows the outcome, whereas
        // `GetRuntimeParametersResponse` puts its lines before it.
        return _details(Commands::GET_CONFIGURATIONS, {}, Format("\n\tCodec: {}", _codec));
    }

private:
    // Private, so that failures of this type come only from `FromPropertySet`; a service that
    // fails can answer with `ErrorResponse`.
    explicit GetConfigurationResponse(ResponseOutcome outcome) : AppServiceResponse(std::move(outcome)) {}

    OrvexCodec _codec = OrvexCodec::Unsupported;
    std::optional<TInitTimeParams> _initTimeParams;
    std::optional<TRunTimeParams> _runTimeParams;
};

class GetRuntimeParametersCommand final : public IAppServiceCommandWrapper {
public:
    GetRuntimeParametersCommand(std::string deviceId, std::string mediaCodecName)
        : _deviceId(std::move(deviceId)), _mediaCodecName(std::move(mediaCodecName)) {}

    const std::string& DeviceId() const { return _deviceId; }
    const std::string& MediaCodecName() const { return _mediaCodecName; }

    Platform::ValueSet Payload() const override;

private:
    std::string _deviceId;
    std::string _mediaCodecName;
};

// The records are opaque here: they are passed on byte for byte, without a check that they suit
// the codec.
class GetRuntimeParametersResponse final : public AppServiceResponse {
public:
    GetRuntimeParametersResponse(std::optional<std::string> audioRendererId, OrvexCodec codec,
                                 std::optional<Bytes> initTimeParams, std::optional<Bytes> runTimeParams)
        : _audioRendererId(std::move(audioRendererId)),
          _codec(codec),
          _initTimeParams(std::move(initTimeParams)),
          _runTimeParams(std::move(runTimeParams)) {}

    // After a success the renderer id and both images may be null, but their keys must be present.
    static GetRuntimeParametersResponse FromPropertySet(const Platform::ValueSet& propertySet);

    /// The endpoint id of the request, absent when it named none.
    const std::optional<std::string>& AudioRendererId() const { return _audioRendererId; }
    OrvexCodec Codec() const { return _codec; }
    // Looked up from the codec on each call and not stored; it has a meaning only after a success.
    std::string_view MediaCodecName() const;
    const std::optional<Bytes>& InitTimeParams() const { return _initTimeParams; }
    const std::optional<Bytes>& RunTimeParams() const { return _runTimeParams; }

    Platform::ValueSet Payload() const override;
    std::string ResponseDetails() const override;

private:
    explicit GetRuntimeParametersResponse(ResponseOutcome outcome) : AppServiceResponse(std::move(outcome)) {}

    // When absent, this and the two images are sent as null values and not left out.
    std::optional<std::string> _audioRendererId;
    OrvexCodec _codec = OrvexCodec::Unsupported;
    std::optional<Bytes> _initTimeParams;
    std::optional<Bytes> _runTimeParams;
};

using SetParametersResponse = Acknowledgement<Commands::SET_TEST_PROFILE_PARAMETERS>;

} // namespace Orvex::Common::Contract
