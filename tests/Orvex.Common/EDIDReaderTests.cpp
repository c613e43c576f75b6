/*
 * Checks how the EDID bytes of a display become a Kiro profile, first from raw bytes and then
 * through an enumerated display. Edid() assembles the input from short hex strings, and a table of
 * such strings takes the parsing rules one at a time. The remaining tests turn to data that stops
 * too early, to the lines logged for a display of the booted machine, and to a display that cannot
 * be opened.
 */
#include "Orvex.Common/EDIDReader.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformation.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationFactory.h"
#include "base/Format.h"
#include "platform/DisplayMonitors.h"
#include "platform/Platform.h"
#include "support/MachineFixture.h"

namespace Orvex::Common {
namespace {

using enum EdidReader::KiroProfile;
using EdidReaderTest = Testing::MachineFixture;

/// A base block, then the extension blocks, each filled up with zeros.
Bytes Edid(const std::vector<std::string_view>& extensions) {
    Bytes edid(128);
    for (const auto extension : extensions) {
        auto block = ParseHex(extension).value();
        // Blocks lie at multiples of 128, so without the padding a second extension would start at
        // the wrong offset.
        block.resize(128);
        edid.insert(edid.end(), block.begin(), block.end());
    }
    return edid;
}

// In 0203080023610701 the third byte, 08, is the offset where the data blocks end, and 23
// announces an audio block of three bytes. Its 61 holds format code 12 in bits 3 to 6, and the
// closing 01 selects KiroProfile2. An extension whose offset is 04 has no data blocks and leaves
// the earlier result standing, whereas one with another audio format replaces it by NoKiroProfile.
TEST_F(EdidReaderTest, TheFirstDescriptorOfTheLastBlockWithDataDecides) {
    const struct {
        std::string_view Case;
        std::vector<std::string_view> Extensions;
        EdidReader::KiroProfile Expected;
    } cases[] = {
        {"base block only", {}, NoKiroProfile},
        {"code 0", {"0203080023610700"}, KiroProfile1},
        {"code 1", {"0203100023610701"}, KiroProfile2},
        {"code 3, top bit and channels ignored", {"0203080023E70703"}, KiroProfile3},
        {"code 7, upper bits ignored", {"02030800236107E7"}, KiroProfile4},
        {"unknown code", {"0203080023610722"}, NoKiroProfile},
        {"another audio format", {"0203080023090701"}, NoKiroProfile},
        {"first of two descriptors", {"02030B0026610703610707"}, KiroProfile3},
        {"second audio block", {"02030C002309076123610701"}, KiroProfile2},
        {"a vendor block is skipped by its length", {"02030E0065236107070023610701"}, KiroProfile2},
        {"past the data blocks", {"020305000023610701"}, NoKiroProfile},
        {"other revision", {"0202080023610701"}, NoKiroProfile},
        {"other tag", {"7003080023610701"}, NoKiroProfile},
        {"later block without data", {"0203080023610703", "02030400"}, KiroProfile3},
        {"later block with other data", {"0203080023610703", "0203080023090707"}, NoKiroProfile},
    };
    for (const auto& [name, extensions, expected] : cases) {
        EXPECT_EQ(EnumName(EdidReader::GetKiroProfile(Edid(extensions))), EnumName(expected)) << name;
    }
    EXPECT_EQ(EdidReader::GetKiroProfile({}), NoKiroProfile);
}

TEST_F(EdidReaderTest, FailsExactlyWhenANeededByteIsMissing) {
    const auto edid = Edid({"0203080023610701"});
    // The extension's eight meaningful bytes are at 128 to 135, so each of these sizes ends inside
    // them, and 136 is the first that suffices.
    for (std::size_t size = 129; size < 136; ++size) {
        EXPECT_THROW(EdidReader::GetKiroProfile(ByteSpan(edid).first(size)), IndexOutOfRangeException) << size;
    }
    EXPECT_EQ(EdidReader::GetKiroProfile(ByteSpan(edid).first(136)), KiroProfile2);
    // Tag 70 already rules the block out, so its first two bytes are enough and the absent
    // remainder is not an error.
    EXPECT_EQ(EdidReader::GetKiroProfile(ByteSpan(Edid({"7003"})).first(130)), NoKiroProfile);
}

TEST_F(EdidReaderTest, SaysWhatItFoundOnWhichDisplay) {
    Boot(Format(R"({{"displays": [{{"id": "panel", "name": "TV", "edid": "{}"}}]}})",
                ToHex(Edid({"0203080023610701", "0203080023610722"}))));
    const auto displays = Windows::Devices::Enumeration::DeviceInformationFactory().FindAllAsync(
        Platform::Current().Displays->GetDeviceSelector());
    ASSERT_EQ(displays.size(), 1);
    // Both extensions are evaluated in order: the first logs profile 2, then the unknown code 22
    // in the second logs the complaint and decides the result.
    EXPECT_EQ(EdidReader::GetKiroProfileAsync(*displays[0]), NoKiroProfile);
    EXPECT_EQ(Logged("Orvex Lossa and Orvex Kiro"), 2);
    EXPECT_EQ(Logged("Kiro profile 2"), 1);
    EXPECT_EQ(Logged("Incorrect value of byte 3 of Short Audio Descriptor"), 1);
    EXPECT_EQ(Logged(Format("Device Name TV : Device Id{} : KiroProfile NoKiroProfile", displays[0]->Id())), 1);
}

TEST_F(EdidReaderTest, FailsForADisplayThatCannotBeOpened) {
    Boot();
    const Windows::Devices::Enumeration::DeviceInformation gone({.Id = "gone"});
    EXPECT_THROW(EdidReader::GetKiroProfileAsync(gone), InvalidOperationException);
}

} // namespace
} // namespace Orvex::Common
