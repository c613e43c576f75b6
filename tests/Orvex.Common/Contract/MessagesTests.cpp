/*
 * Pins down the messages exchanged with the app service as sets of named values. Commands are
 * checked by the exact set they produce. Responses are rebuilt from a set, must give the same set
 * again, and must have a fixed log form. The rest covers sets that are wrong: a foreign status is
 * read as a failure, while a missing key or a wrong type raises a conversion error that keeps the
 * set and the cause.
 */
#include "Orvex.Common/Contract/ParameterMessages.h"
#include "Orvex.Common/Contract/ServiceMessages.h"
#include "Orvex.Common/Contract/SetCodecMessages.h"
#include "Orvex.Common/Contract/SoundControlMessages.h"

#include <gmock/gmock.h>

namespace Orvex::Common::Contract {
namespace {

using namespace std::string_literals;
using AudioConfiguration::ProfileParameters;
using AudioConfiguration::ProfileType;
using Platform::ValueSet;

// The codec IDs travel as text in MediaCodecName; the log form turns them into names such as
// OrvexVolaroForHeadphones.
const auto HEADPHONES = "{A0D10001-5E7A-4C1B-9F30-6F7276657801}"s;
const auto HOME_THEATER = "{A0D10002-5E7A-4C1B-9F30-6F7276657802}"s;
// A profile with nothing but its type set. Unset members are written as null and Type comes last;
// commands and responses are compared with this exact text, so a new or reordered member changes
// it.
const auto VOICE = R"({"IntelligentEqualizerType":null,"CustomEqualizerSettings":null,"IsPerformanceMode":null,)"
                   R"("IsSurroundVirtualizerEnabled":null,"IsDialogueEnhancerEnabled":null,)"
                   R"("IsVolumeLevelerEnabled":null,"GamingSubProfile":null,"Type":"Voice"})"s;

// A small parameter type for the configuration response. FIELDS ties the JSON key to the member,
// and the enum travels as a number, as in {"kind":3} below.
struct Record {
    ProfileType Kind{};
    static constexpr auto FIELDS = std::tuple{Field{"kind", &Record::Kind}};
};
using ConfigurationResponse = GetConfigurationResponse<EmptyParams, Record>;

/// The set is rebuilt into a message that gives the same set again, with this log form.
template <class Response>
void ExpectRoundTrip(const ValueSet& propertySet, bool succeeded, std::string_view details) {
    const auto response = Response::FromPropertySet(propertySet);
    EXPECT_EQ(response.Succeeded(), succeeded) << details;
    // The whole set is compared, so keys with empty values have to survive as well, and a number
    // must not come back as text.
    EXPECT_EQ(response.Payload(), propertySet) << details;
    EXPECT_EQ(response.ResponseDetails(), details);
}

/// The message of the inner failure.
template <class Message>
std::string WhyUnreadable(const ValueSet& propertySet) {
    try {
        Message::FromPropertySet(propertySet);
    } catch (const PropertySetConversionException& failure) {
        EXPECT_STREQ(failure.what(), "Invalid property set for convertion to app service response");
        EXPECT_EQ(failure.PropertySet(), propertySet);
        // The outer message is the same for any unreadable set; what went wrong is told by the
        // inner failure, which FromPropertySet must therefore attach.
        return failure.InnerException()->what();
    }
    // Reached when nothing was thrown. The text matches none of the expected reasons, so the
    // calling check fails and shows it.
    return "it was read";
}

TEST(MessagesTest, CommandsHaveTheirKeysInOrder) {
    const ProfileParameters voice(ProfileType::Voice);
    // The command text need not follow the class name: GetConfigurationCommand sends
    // "GetConfigurations". Changing a text or key here breaks the agreement with the other side of
    // the connection.
    const std::pair<ValueSet, ValueSet> cases[] = {
        {PingCommand().Payload(), {{"Command", "Ping"s}}},
        {GetVersionCommand().Payload(), {{"Command", "GetVersion"s}}},
        {GetProfileCommand().Payload(), {{"Command", "GetProfile"s}}},
        {SetProfileCommand(voice).Payload(), {{"Command", "SetProfile"s}, {"ProfileParameters", VOICE}}},
        {SyncProfileCommand(voice).Payload(), {{"Command", "SyncProfile"s}, {"ProfileParameters", VOICE}}},
        {GetConfigurationCommand("c").Payload(), {{"Command", "GetConfigurations"s}, {"MediaCodecName", "c"s}}},
        {GetRuntimeParametersCommand("d", "c").Payload(),
         {{"Command", "GetRuntimeParameters"s}, {"DeviceID", "d"s}, {"MediaCodecName", "c"s}}},
        {SetCodecCommand("d", "c", "t").Payload(),
         {{"Command", "SetCodec"s}, {"DeviceID", "d"s}, {"MediaCodecName", "c"s}, {"Token", "t"s}}},
        {SoundControlCommand("a", "p", "t", voice).Payload(),
         {{"Command", "SoundControl"s}, {"Action", "a"s}, {"Property", "p"s}, {"Token", "t"s}, {"Value", VOICE}}},
    };
    for (const auto& [payload, expected] : cases) {
        // Names the command in a failure, since the cases share one check.
        EXPECT_EQ(payload, expected) << Platform::ToString(expected.At("Command"));
    }
}

TEST(MessagesTest, SuccessesSurviveTheWire) {
    // This family of responses spells success "OK"; SetCodec and SoundControl below use "Ok".
    const std::pair<std::string_view, Platform::PropertyValue> ok{"Status", "OK"s};
    ExpectRoundTrip<GetVersionResponse>({{"AppVersion", "1.2.3.4"s}, ok}, true,
                                        "GetVersion response details:\n\tAppVersion: 1.2.3.4\n\tSuccess");
    ExpectRoundTrip<GetProfileResponse>({{"ProfileParameters", VOICE}, ok}, true,
                                        "GetProfile response details:\n\tProfile: Voice\n\tSuccess");
    ExpectRoundTrip<SyncProfileResponse>({ok}, true, "SyncProfile response details:\n\tSuccess");
    ExpectRoundTrip<SetCodecResponse>({{"Status", "Ok"s}}, true, "SetCodec response details:\n\tSuccess");
    // The value is kept as the text "True", not as a boolean, and the log puts it after the
    // outcome.
    ExpectRoundTrip<SoundControlResponse>({{"Status", "Ok"s}, {"Value", "True"s}}, true,
                                          "SoundControl response details:\n\tSuccess\n\tTrue");
    // Parameters travel as JSON text under keys that contain a version. EmptyParams becomes "{}",
    // and both texts must be rebuilt without any change.
    ExpectRoundTrip<ConfigurationResponse>(
        {ok,
         {"MediaCodecName", HOME_THEATER},
         {"gresk_v1_0_0_init_time_params", "{}"s},
         {"gresk_v1_0_0_run_time_params", R"({"kind":3})"s}},
        true, "GetConfigurations response details:\n\tSuccess\n\tCodec: OrvexVolaroForHomeTheater");
    // Here the parameters are raw bytes with their size under a key of its own: two bytes, size 2.
    // Absent run-time parameters still have both keys, with empty values, and the round trip must
    // not drop them.
    ExpectRoundTrip<GetRuntimeParametersResponse>({ok,
                                                   {"AudioRendererId", "jack"s},
                                                   {"MediaCodecName", HEADPHONES},
                                                   {"falo_v2_1_1_init_time_params", Bytes{1, 2}},
                                                   {"falo_v2_1_1_init_time_params_size", 2},
                                                   {"falo_v2_1_1_run_time_params", {}},
                                                   {"falo_v2_1_1_run_time_params_size", {}}},
                                                  true,
                                                  "GetRuntimeParameters response details:\n\tAudioRendererId: "
                                                  "jack\n\tCodec: OrvexVolaroForHeadphones\n\tSuccess");
}

TEST(MessagesTest, FailuresSurviveTheWire) {
    // The first family puts the reason under "ERROR" in capitals. The same set is fed to several
    // response types, none of which may need more than this to report a failure.
    const ValueSet failed{{"Status", "ERROR"s}, {"ERROR", "why"s}};
    EXPECT_EQ(ErrorResponse("why").Payload(), failed);
    EXPECT_EQ(ErrorResponse("why").ResponseDetails(), "\n\tError details: why");
    ExpectRoundTrip<GetVersionResponse>(failed, false, "GetVersion response details:\n\tFailed");
    ExpectRoundTrip<GetProfileResponse>(failed, false, "GetProfile response details:\n\tProfile: \n\tFailed");
    // The log name differs from the class name here and is part of the fixed form.
    ExpectRoundTrip<SetParametersResponse>(failed, false, "SetTestProfileParameters response details:\n\tFailed");
    // A failed answer names no codec, which is logged as Unsupported. In a successful answer an
    // unknown codec is an error instead, as the last test shows.
    ExpectRoundTrip<ConfigurationResponse>(failed, false,
                                           "GetConfigurations response details:\n\tFailed\n\tCodec: Unsupported");
    ExpectRoundTrip<GetRuntimeParametersResponse>(
        failed, false, "GetRuntimeParameters response details:\n\tAudioRendererId: \n\tCodec: Unsupported\n\tFailed");
    // The other family writes both the status and the key as "Error".
    ExpectRoundTrip<SetCodecResponse>({{"Status", "Error"s}, {"Error", "why"s}}, false,
                                      "SetCodec response details:\n\tFailed");
    // SoundControl gives its reason in Value, which is what the log shows; the Error key is
    // present but empty and has to stay that way.
    ExpectRoundTrip<SoundControlResponse>({{"Status", "Error"s}, {"Value", "why"s}, {"Error", {}}}, false,
                                          "SoundControl response details:\n\tFailed\n\twhy");
}

TEST(MessagesTest, TheTwoStatusFamiliesAreNotInterchangeable) {
    // Status texts are compared with case, and the other family's success is taken as a failure
    // rather than as an unreadable set.
    EXPECT_FALSE(SetCodecResponse::FromPropertySet({{"Status", "OK"s}}).Succeeded());
    EXPECT_FALSE(SetProfileResponse::FromPropertySet({{"Status", "Ok"s}}).Succeeded());
    // The key matters as much as the status: a reason filed under "ERROR" is not found by
    // SetCodec, so Error stays empty.
    EXPECT_EQ(SetCodecResponse::FromPropertySet({{"Status", "Error"s}, {"ERROR", "why"s}}).Error(), std::nullopt);
    EXPECT_TRUE(PingResponse::IsValid(PingResponse().Payload()));
    // A valid ping answer needs both the status "OK" and the result. This one has the wrong
    // spelling of the status, the next one lacks the result.
    EXPECT_FALSE(PingResponse::IsValid({{"Status", "Ok"s}, {"Result", "Pong"s}}));
    EXPECT_FALSE(PingResponse::IsValid({{"Status", "OK"s}}));
}

TEST(MessagesTest, AnUnreadableSetIsKeptWithTheReason) {
    using testing::HasSubstr;
    // DeviceID and MediaCodecName are both missing; the reason names DeviceID, so keys are checked
    // in that order.
    EXPECT_THAT(WhyUnreadable<SetCodecCommand>({{"Token", "t"s}}), HasSubstr("DeviceID"));
    // Empty strings are acceptable values. The set is refused for Token, which holds a number
    // where text is needed.
    EXPECT_THAT(WhyUnreadable<SetCodecCommand>({{"DeviceID", ""s}, {"MediaCodecName", ""s}, {"Token", 1}}),
                HasSubstr("Token"));
    // A wrong type under ProfileParameters is reported even though Value beside it holds a
    // readable profile.
    EXPECT_THAT(WhyUnreadable<SetProfileCommand>({{"ProfileParameters", true}, {"Value", VOICE}}),
                HasSubstr("ProfileParameters"));
    // SyncProfile does not take the profile from Value; the missing key is the reason given.
    EXPECT_THAT(WhyUnreadable<SyncProfileCommand>({{"Value", VOICE}}), HasSubstr("ProfileParameters"));
    // Without a Status nothing says whether the call succeeded, so the set is unreadable and not
    // merely a failure.
    EXPECT_THAT(WhyUnreadable<GetVersionResponse>({{"AppVersion", "1"s}}), HasSubstr("Status"));
    // The profile text is valid JSON with an unknown type, and the reason keeps the JSON path that
    // leads to it.
    EXPECT_THAT(WhyUnreadable<GetProfileResponse>({{"Status", "OK"s}, {"ProfileParameters", R"({"Type":"Jazz"})"s}}),
                HasSubstr("Path 'Type'"));
    EXPECT_THAT(WhyUnreadable<GetRuntimeParametersResponse>({{"Status", "OK"s}, {"MediaCodecName", "other"s}}),
                HasSubstr("Unsupported"));
}

} // namespace
} // namespace Orvex::Common::Contract
