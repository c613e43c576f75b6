/*
 * Checks the lookups between codecs, their subtype GUIDs, their names and their run-time records.
 * The tables are separate but have to agree, so the last test walks CodecGuids and compares the
 * others with it.
 */
#include "Orvex.Common/Constants/SSCParameterType.h"
#include "Orvex.Common/IdentityHelper.h"
#include "support/MachineFixture.h"

namespace Orvex::Common {
namespace {

using enum OrvexCodec;
using IdentityHelperTest = Testing::MachineFixture;

TEST_F(IdentityHelperTest, FindsACodecByItsSubtypeInAnyLetterCase) {
    // Letter case does not matter but the braces do: the first GUID without them is Unsupported,
    // as is a well-formed GUID that the table does not know.
    const std::pair<const char*, OrvexCodec> cases[] = {
        {"{A0D10001-5E7A-4C1B-9F30-6F7276657801}", OrvexVolaroForHeadphones},
        {"{a0d10002-5e7a-4c1b-9f30-6f7276657802}", OrvexVolaroForHomeTheater},
        {"{A0D10003-5E7A-4C1B-9F30-6F7276657803}", OrvexVolaroForBuiltInSpeakers},
        {"{8f3bbd02-6bbe-4b60-9f8b-406837ce466f}", HalvicDecoder},
        {"{00000000-0000-0000-0000-000000000000}", Off},
        {"{A0D10005-5E7A-4C1B-9F30-6F7276657805}", Unsupported},
        {"A0D10001-5E7A-4C1B-9F30-6F7276657801", Unsupported},
        {"", Unsupported},
    };
    for (const auto& [subtype, codec] : cases) {
        EXPECT_EQ(IdentityHelper::GetCodecFromGuid(subtype), codec) << subtype;
    }
}

TEST_F(IdentityHelperTest, NamesWhatItKnowsAndNothingElse) {
    InstallPlatform();
    EXPECT_EQ(IdentityHelper::GetLocalizedCodecFriendlyName(OrvexVolaroForHeadphones), "Orvex Volaro for Headphones");
    EXPECT_EQ(IdentityHelper::GetLocalizedCodecFriendlyName(Off), std::nullopt);
    EXPECT_EQ(IdentityHelper::GetUnsupportedCodecUserFriendlyName("{A0D10004-5E7A-4C1B-9F30-6F7276657804}"),
              "Windows Sonic");
    // This lookup, unlike GetCodecFromGuid, is sensitive to case: the same GUID in lower case is
    // no longer found.
    EXPECT_EQ(IdentityHelper::GetUnsupportedCodecUserFriendlyName("{a0d10004-5e7a-4c1b-9f30-6f7276657804}"), "Unknown");
    EXPECT_THROW(IdentityHelper::RunTimeParamsKeys.At(HalvicDecoder), KeyNotFoundException);
}

TEST_F(IdentityHelperTest, EverySpatialFormatAndNoOtherCodecHasARunTimeRecord) {
    // A codec added to CodecGuids needs an entry in both run-time tables if it counts as spatial
    // audio, and in neither if it does not.
    for (const auto& [codec, subtype] : IdentityHelper::CodecGuids) {
        EXPECT_EQ(IdentityHelper::RunTimeParamsKeys.Contains(codec), IdentityHelper::IsSpatialAudioCodec(codec));
        EXPECT_EQ(Definitions::RunTimeType.Contains(codec), IdentityHelper::IsSpatialAudioCodec(codec));
    }
}

} // namespace
} // namespace Orvex::Common
