/*
 * Checks small helpers that don't depend on one another: a bounded cache, typed look-ups in a
 * value set, checksums, text clean-up, time measurement and file times. The cases concentrate on
 * limits and fallbacks, where a slight change in behavior would reach callers unnoticed. Only the
 * time measurement needs the machine fixture, for a clock it can move and a captured log.
 */
#include "Orvex.Common/Calendar/DateTimeHelper.h"
#include "Orvex.Common/Utilities/CryptographyUtils.h"
#include "Orvex.Common/Utilities/LimitedCapacityCache.h"
#include "Orvex.Common/Utilities/LivingRoomStatus.h"
#include "Orvex.Common/Utilities/TextUtilities.h"
#include "Orvex.Common/Utilities/TimeMeasurement.h"
#include "Orvex.Common/Utilities/ValueSetExtensions.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Utilities {
namespace {

using namespace std::chrono_literals;

// The order of the setups is part of the contract: the build stops if PHRTF is no longer the last.
static_assert(LivingRoomStatus::HeadphoneSetups.back() == "PHRTF");

TEST(LimitedCapacityCache, ForgetsTheOldestEntryBeforeItLooksAtTheKey) {
    LimitedCapacityCache<int> cache;
    EXPECT_FALSE(cache.TryAdd("", 9));
    // Three entries fit, so adding D pushes out A.
    EXPECT_TRUE(cache.TryAdd("A", 1) && cache.TryAdd("B", 2) && cache.TryAdd("C", 3) && cache.TryAdd("D", 0));
    EXPECT_EQ(cache.TryGet("A"), std::nullopt);
    EXPECT_EQ(cache.TryGet("D"), 0);

    // The cache is full with B, C and D, so the first attempt drops B and only then finds that C
    // exists. The second finds two entries, drops nothing and is refused as well. C keeps its 3,
    // and Get answers 0 for the lost B, which only TryGet can tell from a stored 0.
    EXPECT_FALSE(cache.TryAdd("C", 30));
    EXPECT_FALSE(cache.TryAdd("C", 30));
    EXPECT_EQ(cache.Get("B"), 0);
    EXPECT_EQ(cache.Get("C"), 3);

    cache.Clear();
    EXPECT_EQ(cache.TryGet("C"), std::nullopt);
}

TEST(ValueSetExtensions, ChecksTheTypeAndConvertsNothing) {
    using ValueSetExtensions::GetValue;
    const Platform::ValueSet set{{"Text", std::string("true")}, {"Null", Platform::PropertyValue()}};

    EXPECT_EQ(GetValue<std::string>(set, "Text"), "true");
    // A null entry is an empty optional for a string but an invalid cast for a bool, which has no
    // null. A missing key or set gives the type's default, and the text "true" is not parsed into
    // a bool.
    EXPECT_EQ(GetValue<std::string>(set, "Null"), std::nullopt);
    EXPECT_FALSE(GetValue<bool>(set, "Missing"));
    EXPECT_EQ(GetValue<std::int32_t>(std::nullopt, "Text"), 0);
    EXPECT_THROW(GetValue<bool>(set, "Text"), InvalidCastException);
    EXPECT_THROW(GetValue<bool>(set, "Null"), InvalidCastException);
    EXPECT_THROW(GetValue<Bytes>(set, "Text"), InvalidCastException);
}

TEST(CryptographyUtils, TheChecksumIsTheMd5OfTheAsciiForm) {
    EXPECT_EQ(CryptographyUtils::GetChecksum(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptographyUtils::GetChecksum("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII counts as one question mark, however many bytes it takes: these
    // three occupy 2, 3 and 4 bytes in UTF-8. Texts that differ only in such characters therefore
    // share a checksum.
    EXPECT_EQ(CryptographyUtils::GetChecksum("é€🎧"), CryptographyUtils::GetChecksum(std::string(3, '?')));
}

TEST(TextUtilities, RemovesFoldersLineByLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Could not open '/home/me/settings.json': Gone", "Could not open 'settings.json': Gone"},
        {"From '/a/x' to '/o'neil/settings.json' now", "From 'settings.json' now"},
        {"'/a\n/settings.json' '/b/settingsXjson'\r\n'/c/settings.json'\n",
         "'/a\n/settings.json' '/b/settingsXjson'\r\n'settings.json'\n"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TextUtilities::RemovePath(text, "settings.json"), expected);
    }
    // 0x7F is the last ASCII character and U+0080 the first one beyond.
    EXPECT_TRUE(TextUtilities::ContainsOnlyAscii("\x7F"));
    EXPECT_FALSE(TextUtilities::ContainsOnlyAscii("\u0080"));
}

using TimeMeasurementTest = Testing::MachineFixture;

TEST_F(TimeMeasurementTest, LogsTheTimeUpToItsFirstStop) {
    Boot();
    TimeMeasurement quick("Quick");
    TimeMeasurement slow("Slow");
    EXPECT_FALSE(quick.LogMeasurement());
    Clock().Advance(12ms);
    quick.StopMeasurement();
    // Taking off the 12 ms already passed brings slow to exactly 25 h 1 min 1 s, logged as
    // 1.01:01:01. The first stop fixes the result, so quick still reports 12 ms when it is stopped
    // again.
    Clock().Advance(25h + 61s - 12ms);
    slow.StopMeasurement();

    EXPECT_EQ(quick.StopMeasurement(), 12ms);
    EXPECT_TRUE(quick.LogMeasurement() && slow.LogMeasurement());
    EXPECT_THAT(Captured().Lines(),
                testing::ElementsAre("Debug LogMeasurement: Measurement for Quick : 00:00:00.0120000",
                                     "Debug LogMeasurement: Measurement for Slow : 1.01:01:01"));
}

TEST(DateTimeHelper, ConvertsFileTimesAndClampsThemAtBothEnds) {
    using Calendar::DateTimeHelper;
    // 02:00 at +02:00 is midnight UTC, so the offset must be applied before counting the 100 ns
    // steps since 1601.
    const auto epoch = DateTimeOffset::TryParse("1970-01-01T02:00:00+02:00").value();
    EXPECT_EQ(DateTimeHelper::ToFileTimeUtc(epoch), 116'444'736'000'000'000);
    EXPECT_EQ(DateTimeHelper::FromFileTimeUtc(116'444'736'000'000'000), epoch);

    // Dates before 1601 become 0, and 0 turns back into MinValue, so 1601 itself does not survive
    // a round trip. The largest number maps to MaxValue, while a negative one is refused.
    EXPECT_EQ(DateTimeHelper::ToFileTimeUtc(DateTimeOffset::MinValue()), 0);
    EXPECT_EQ(DateTimeHelper::FromFileTimeUtc(0), DateTimeOffset::MinValue());
    EXPECT_EQ(DateTimeHelper::FromFileTimeUtc(INT64_MAX), DateTimeOffset::MaxValue());
    EXPECT_THROW(DateTimeHelper::FromFileTimeUtc(-1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvex::Common::Utilities
