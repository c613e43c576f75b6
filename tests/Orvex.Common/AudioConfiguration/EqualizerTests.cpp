/*
 * Checks the conversion between the ten gains a user sets and the twenty gains that are processed,
 * and the rules by which an Equalizer fills in, changes and reads the two sets. The ascending pair
 * below serves as reference: the mapping test establishes it, and the later tests use it to
 * recognise whether a side was derived or kept.
 */
#include "Orvex.Common/AudioConfiguration/Equalizer.h"
#include "Orvex.Common/AudioConfiguration/EqualizerFrequencyHelper.h"
#include "base/Json.h"
#include "support/FailureOf.h"

#include <gmock/gmock.h>

namespace Orvex::Common::AudioConfiguration {
namespace {

using Helper = EqualizerFrequencyHelper;
using Ten = Equalizer::User10Values;
using Twenty = Equalizer::Juv20Values;

constexpr Ten RISING{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr Twenty RISING_MAPPED{10, 20, 30, 40, 50, 53, 57, 60, 62, 65, 70, 73, 76, 80, 83, 86, 90, 95, 100, 112};

TEST(Equalizer, MapsGainsAlongLinesAndWithinTheRange) {
    EXPECT_EQ(Helper::Map10BandsTo20(RISING, 192), RISING_MAPPED);
    // The last band lies beyond the last user band, so its line is continued. In the reference a
    // step of 10 adds about 12 there; a step of 100 adds about 120 to 100, which the limit cuts to
    // 192.
    EXPECT_EQ(Helper::Map10BandsTo20({0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, 192),
              (Twenty{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 46, 100, 192}));
    // The results are the values of bands 0 to 4, 7, 10, 13, 16 and 18.
    EXPECT_EQ(Helper::Map20BandsTo10(
                  {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190}, 192),
              (Ten{0, 10, 20, 30, 40, 70, 100, 130, 160, 180}));
    EXPECT_EQ(Helper::Map10BandsTo20(RISING, 0), Twenty());
    // The difference between these neighbours does not fit into 32 bits, yet the result must end
    // at the limit instead of wrapping round.
    EXPECT_EQ(Helper::Map10BandsTo20({0, 0, 0, 0, 0, 0, 0, 0, INT32_MIN, INT32_MAX}, 192).back(), 192);
    // A fractional limit is rounded with halves going to the even number: 192.5 becomes 192 and
    // 193.5 becomes 194.
    EXPECT_EQ(Helper::InCustomRange(-300, 192.5), -192);
    EXPECT_EQ(Helper::InCustomRange(300, 193.5), 194);
}

TEST(Equalizer, DerivesOnlyTheSideThatIsNotGivenWhole) {
    // A list of the wrong length counts as not given. Nineteen values are therefore replaced by
    // the mapped user gains, and twenty-one with no user gains leave the defaults. Two complete
    // sides are both kept, even when they contradict each other.
    EXPECT_EQ(Equalizer(std::vector(19, 5), RISING).GetJuv20Gains(), RISING_MAPPED);
    EXPECT_EQ(Equalizer(RISING_MAPPED, {}).GetUser10Bands(), RISING);
    EXPECT_EQ(Equalizer(std::vector(21, 5), {}), Equalizer());
    EXPECT_EQ(Equalizer(Twenty(), RISING).GetJuv20Gains(), Twenty());
    EXPECT_NE(Equalizer({}, {}, 180), Equalizer());
    EXPECT_THROW(Equalizer(Twenty(), RISING, -1), ArgumentOutOfRangeException);
}

TEST(Equalizer, AUserGainIsProcessedOnlyOnceApplied) {
    Equalizer equalizer;
    equalizer.SetUser10Gain(5, 60);
    // User band 5 corresponds to processed band 7. Before the gains are applied, that band still
    // has only its centre frequency.
    EXPECT_EQ(equalizer.ToGraphicEqualizerConfig().Bands.at(7), (FALO::BandConfiguration{.CenterFrequency = 1031}));
    equalizer.ApplyUser10Gains();
    EXPECT_EQ(equalizer.ToGraphicEqualizerConfig().Bands.at(7).Gain, 60);

    const auto settings = equalizer.GetFrequencyBandSetting();
    EXPECT_EQ(settings.at(5), FrequencyBandSetting(1031, 60, "1 kHz"));
    EXPECT_EQ(settings.at(5).Clone(), FrequencyBandSetting(1031, 60));
    EXPECT_THROW(equalizer.GetUser10Gain(10), IndexOutOfRangeException);
    EXPECT_THROW(equalizer.SetUser10Gain(-1, 0), IndexOutOfRangeException);
}

TEST(Equalizer, ReadingKeepsDefaultsAndRefusesWhatCouldNotBeUsed) {
    // Reading does not derive the missing side as the constructor would: the twenty gains stay
    // zero.
    EXPECT_EQ(DeserializeJson<Equalizer>(R"({"_user10Gains": [10,20,30,40,50,60,70,80,90,100]})"),
              Equalizer(Twenty(), RISING));

    // Covers wrong lengths, null, and numbers outside their type: 2147483648 is one more than a
    // 32-bit integer holds. Each message has to name the member at fault.
    const std::pair<const char*, const char*> cases[]{
        {"_juv20Gains", "[1, 2]"},
        {"_juv20Gains", "null"},
        {"_user10Gains", "[0,0,0,0,0,0,0,0,0,0,0]"},
        {"_user10Gains", "[0,0,0,0,0,0,0,0,0,2147483648]"},
        {"CustomGainRange", "-1"},
        {"CustomGainRange", "3e9"},
    };
    for (const auto& [member, value] : cases) {
        const auto json = Format(R"({{"{}": {}}})", member, value);
        EXPECT_THAT(Testing::FailureOf([&] { DeserializeJson<Equalizer>(json); }), testing::HasSubstr(member)) << json;
    }
}

} // namespace

} // namespace Orvex::Common::AudioConfiguration
