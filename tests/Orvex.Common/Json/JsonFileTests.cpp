/*
 * Checks how records are stored as JSON files, from key names and value converters up to plain and
 * encoded files in the cache folder. Capture is the record used throughout, and its FIELDS tie
 * each member to a key and, where needed, a converter. The file tests write raw content with Put()
 * and read it through JsonFile, or go the other way round. They share one path, so Path() and the
 * name given to JsonFile have to stay the same.
 */
#include "Orvex.Common/Json/Converters.h"
#include "Orvex.Common/Json/FileCipher.h"
#include "Orvex.Common/Json/JsonFile.h"
#include "Orvex.Common/Json/JsonSerializableSettings.h"
#include "Orvex.Common/Json/SnakeCase.h"
#include "base/Files.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Json {
namespace {

namespace fs = std::filesystem;

struct Capture final : JsonSerializableSettings<Capture> {
    Guid Uuid;
    std::uint16_t VendorId = 0;
    DateTimeOffset TakenAt;
    ContentType Form = ContentType::Encoded;
    std::optional<std::string> Note;

    // The order here is the order of the keys in the written file. The tuple has to follow the
    // members, since the initializer of a static member sees only the names declared above it.
    static constexpr auto FIELDS = std::tuple{
        Field{"uuid", &Capture::Uuid}.Via<GuidConverter>(),
        Field{SNAKE_CASE<"VendorId">, &Capture::VendorId}.Via<HexToUshortConverter>(),
        Field{SNAKE_CASE<"TakenAt">, &Capture::TakenAt},
        Field{"form", &Capture::Form},
        Field{"note", &Capture::Note},
    };

    bool operator==(const Capture&) const = default;
};

// Fails in the middle of serialization, which shows what a failed save does to an existing file.
struct Unwritable final : JsonSerializableSettings<Unwritable> {
    void WriteJson(const JsonWriter& /*writer*/) const { throw InvalidOperationException("no form"); }
};

Capture Read(std::string_view text) {
    return JsonFileSerializerSettings::Deserialize<Capture>(text);
}

class JsonFileTest : public Testing::MachineFixture {
protected:
    void SetUp() override { Boot(); }

    fs::path Path() const { return LocalCache() / "capture.json"; }
    // Bypasses JsonFile, so a test can store content that the class itself would not write.
    void Put(std::string_view content) const { ReplaceFile(Path(), content, {.Durable = false}); }
};

TEST(SnakeCase, SplitsWordsAndAcronyms) {
    EXPECT_STREQ(SNAKE_CASE<"SettingsFileName">, "settings_file_name");
    // A capital that is followed by a small letter starts a new word even after other capitals, so
    // the V is split from HRTF, while IDX stays whole.
    EXPECT_STREQ(SNAKE_CASE<"HRTFVersion">, "hrtf_version");
    EXPECT_STREQ(SNAKE_CASE<"IDX">, "idx");
    EXPECT_STREQ(SNAKE_CASE<"IdX">, "id_x");
    EXPECT_STREQ(SNAKE_CASE<"user_Id">, "user_id");
    // Spaces and underscores that meet yield a single underscore, and a leading space yields none.
    EXPECT_STREQ(SNAKE_CASE<" Band 2 _Gain">, "band_2_gain");
    EXPECT_STREQ(SNAKE_CASE<"">, "");
}

TEST(JsonConverters, ReadEveryFormAndRefuseWhatDoesNotFit) {
    for (const auto* id : {R"("045e")", R"("45E")", R"("0x045E")"}) {
        EXPECT_EQ(Read(Format(R"({{"vendor_id": {}}})", id)).VendorId, 0x45E) << id;
    }
    // The digits of a JSON number are read as hexadecimal too. 1118 is the decimal form of 0x45E,
    // yet the result is 0x1118.
    EXPECT_EQ(Read(R"({"vendor_id": 1118})").VendorId, 0x1118);
    // "10000" would be 65536, one more than 16 bits can hold. Null is refused because neither
    // member is optional.
    for (const auto* text : {R"({"vendor_id": "10000"})", R"({"vendor_id": "0x"})", R"({"vendor_id": "-1"})",
                             R"({"vendor_id": null})", R"({"uuid": null})", R"({"uuid": "0123"})"}) {
        EXPECT_THROW(Read(text), JsonSerializationException) << text;
    }
}

TEST_F(JsonFileTest, KeepsARecordInTheFilesConventions) {
    JsonFile<Capture> file("capture.json", ContentType::PlainText);
    Put(std::string(1000, ' ') + R"({"uuid": "{01234567-89AB-CDEF-0123-456789ABCDEF}", "vendor_id": "45e",
                                     "taken_at": "2030-01-02T05:04:05.250+02:00", "unknown": 1})");
    const auto capture = file.DeserializeFromFile().value();
    // The time is converted to UTC on reading: 05:04:05.250 at +02:00 becomes 03:04:05.25 at
    // +00:00.
    EXPECT_EQ(capture.TakenAt.Offset.count(), 0);

    file.SerializeToFile(capture);
    // The throw must leave the previous file whole, which the comparison below confirms by finding
    // the first record.
    EXPECT_THROW(file.SerializeToFile(Unwritable()), InvalidOperationException);
    // Line ends are CRLF and none follows the last brace. The vendor id is padded from 45e to
    // 045E, the GUID loses its braces and capitals, and "form" appears with its default although
    // the input lacked it. The unknown key is gone.
    EXPECT_EQ(file.ReadContent(), "{\r\n"
                                  "  \"uuid\": \"01234567-89ab-cdef-0123-456789abcdef\",\r\n"
                                  "  \"vendor_id\": \"045E\",\r\n"
                                  "  \"taken_at\": \"2030-01-02T03:04:05.25+00:00\",\r\n"
                                  "  \"form\": 1,\r\n"
                                  "  \"note\": null\r\n"
                                  "}");
}

TEST_F(JsonFileTest, TellsMissingFromEmptyFromBroken) {
    JsonFile<Capture> file("capture.json", ContentType::PlainText);
    EXPECT_THROW(file.DeserializeFromFile(), FileNotFoundException);
    Put("");
    EXPECT_EQ(file.DeserializeFromFile(), std::nullopt);
    // A UTF-16 byte order mark followed by "{}" in two-byte units. The explicit length of 6 is
    // needed because the text contains zero bytes. An empty object gives a record with its
    // defaults, whereas an empty file gives no record.
    Put(std::string_view("\xFF\xFE{\0}\0", 6));
    EXPECT_EQ(file.DeserializeFromFile(), Capture());
    Put("{");
    EXPECT_THROW(file.DeserializeFromFile(), JsonReaderException);
}

TEST_F(JsonFileTest, RemovalAnswersWhetherTheFileIsGone) {
    JsonFile<Capture> file("capture.json", ContentType::PlainText);
    Put("{}");
    EXPECT_TRUE(file.TryRemove());
    // A file that is already gone counts as success and only leaves a warning.
    EXPECT_TRUE(file.TryRemove());
    EXPECT_THAT(Captured().Lines(), testing::ElementsAre("Warning TryRemove: capture.json does not exist"));

    // Turns the path into a folder that is not empty, which an ordinary removal cannot delete.
    fs::create_directories(Path() / "inside");
    EXPECT_FALSE(file.TryRemove());
    EXPECT_EQ(Logged("Failed to remove " + Path().string()), 1);
}

TEST_F(JsonFileTest, AReadOnlyFileIsNeitherReplacedNorRemoved) {
    JsonFile<Capture> file("capture.json", ContentType::PlainText);
    Put("{}");
    // POSIX decides about deleting by the folder's permissions, not the file's, so the refusal to
    // remove has to come from JsonFile's own check.
    fs::permissions(Path(), fs::perms(0444));

    EXPECT_THROW(file.SerializeToFile(Capture()), UnauthorizedAccessException);
    EXPECT_FALSE(file.TryRemove());
    EXPECT_EQ(Logged("Warning TryRemove: Failed to remove " + Path().string()), 1);
    EXPECT_EQ(file.ReadContent(), "{}");

    fs::permissions(Path(), fs::perms(0644));
    EXPECT_TRUE(file.TryRemove());
}

TEST_F(JsonFileTest, ANameCannotLeadOutOfTheCacheFolder) {
    // Names are refused in the constructor, before any file is touched, and a backslash counts as
    // a separator here as well.
    for (const auto* name : {"../machine.json", "/etc/passwd", "..\\x", "..", ""}) {
        EXPECT_THROW(JsonFile<Capture>(name, ContentType::PlainText), ArgumentException) << name;
    }
}

TEST_F(JsonFileTest, TheEncodedFormHidesTheTextAndNoticesEveryChange) {
    JsonFile<Capture> file("capture.json", ContentType::Encoded);
    Capture capture;
    capture.Note = "left ear";
    file.SerializeToFile(capture);
    const auto first = ReadFile(Path());
    file.SerializeToFile(capture);

    EXPECT_EQ(file.DeserializeFromFile(), capture);
    // The same record saved twice gives different bytes, so equal files cannot be recognised by
    // comparing them.
    EXPECT_NE(ReadFile(Path()), first);
    EXPECT_FALSE(Contains(first, "left ear"));
    EXPECT_EQ(fs::status(LocalCache() / "encoding.key").permissions(), fs::perms(0600));

    // Flips one bit at each position in turn, and also cuts the text off right after the flipped
    // byte. Counting from 1 keeps the cut text from being empty.
    for (std::size_t at = 1; at <= first.size(); ++at) {
        auto changed = first;
        changed[at - 1] ^= 1;
        EXPECT_THROW(FileCipher::Decipher(changed, Path()), CryptographicException) << at;
        EXPECT_THROW(FileCipher::Decipher(changed.substr(0, at), Path()), CryptographicException) << at;
    }
    // The path is part of what is verified, so a file moved to another name no longer opens.
    EXPECT_THROW(FileCipher::Decipher(first, LocalCache() / "renamed.json"), CryptographicException);

    fs::remove(LocalCache() / "encoding.key");
    // Saving works again after the key is lost, but text enciphered under the old key stays
    // unreadable.
    file.SerializeToFile(capture);
    EXPECT_THROW(FileCipher::Decipher(first, Path()), CryptographicException);
}

} // namespace
} // namespace Orvex::Common::Json
