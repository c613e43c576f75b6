#include "Orvex.Common/AudioConfiguration/ProfileParametersFactory.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "base/Json.h"

#include <gtest/gtest.h>

namespace Orvex::Common::AudioConfiguration {
namespace {

using QexUtilities::QexType;

/// A gateway that is nothing but its edition.
class Edition final : public QexUtilities::IQexGateway {
public:
    explicit Edition(QexUtilities::QexType type) : _type(type) {}

    QexUtilities::QexType QexType() const override { return _type; }
    bool IsQexVolaroSku() const override { return _type == QexType::OrvexVolaro; }
    bool IsQexGamingSku() const override { return _type == QexType::OrvexVolaroForGaming; }

    std::string_view Name() const override { return {}; }
    Platform::PackageVersion QexVersion() const override { return {}; }
    bool IsQexVolaroCoreSku() const override { return false; }
    bool IsQexZeltSku() const override { return false; }
    bool IsQexAudioSku() const override { return false; }
    bool IsTumiSupported() const override { return false; }
    bool IsBrixSupported() const override { return false; }
    std::optional<FALO::StereoCPBypassMode> StereoCPBypassMode() const override { return {}; }
    bool IsQexProcessingSupported(const IAudioEndpoint* /*endpoint*/) const override { return false; }
    bool HasDualEndpoint() const override { return false; }

private:
    QexUtilities::QexType _type;
};

ProfileParameters Read(std::string_view json) {
    return DeserializeJson<ProfileParameters>(json);
}

TEST(ProfileParameters, WritesEveryMemberAndReadsWhatIsThere) {
    const auto custom = ProfileParametersFactory().DefaultProfileParams(ProfileType::Custom2);
    const auto json = SerializeJson(custom, {.EnumsAsNames = true});
    EXPECT_EQ(json, R"({"IntelligentEqualizerType":null,"CustomEqualizerSettings":{"CustomGainRange":192.0,)"
                    R"("_juv20Gains":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"_user10Gains":[0,0,0,0,0,0,0,0,0,0]},)"
                    R"("IsPerformanceMode":null,"IsSurroundVirtualizerEnabled":true,"IsDialogueEnhancerEnabled":false,)"
                    R"("IsVolumeLevelerEnabled":false,"GamingSubProfile":null,"Type":"Custom2"})");
    EXPECT_EQ(Read(json), custom);
    EXPECT_EQ(Read(R"({"Type": 45})"), ProfileParameters(ProfileType::Custom2));
    EXPECT_EQ(Read("{}"), ProfileParameters(ProfileType::Movie));
}

TEST(ProfileTypeHelper, KnowsTheRenderersNumbers) {
    EXPECT_EQ(ProfileTypeHelper::MappedProfileTypeToVolaroProfile(ProfileType::Custom1),
              FALO::VolaroProfile::VolaroProfile{5});
    EXPECT_FALSE(ProfileTypeHelper::MappedProfileTypeToVolaroProfile(ProfileType::Test));
    EXPECT_FALSE(ProfileTypeHelper::IsCustom(ProfileType{4}));
    EXPECT_FALSE(ProfileTypeHelper::IsCustom(std::nullopt));
}

TEST(ProfileParametersFactory, DefaultsFollowTheEdition) {
    const auto retail = Read(R"({"Type": "Game", "IsPerformanceMode": true, "IntelligentEqualizerType": "Off",
                                 "IsVolumeLevelerEnabled": false})");
    EXPECT_EQ(ProfileParametersFactory().DefaultProfileParams(), retail);
    EXPECT_EQ(ProfileParametersFactory(std::make_shared<QexUtilities::QexStub>()).DefaultProfileParams(), retail);

    const ProfileParametersFactory gaming(std::make_shared<Edition>(QexType::OrvexVolaroForGaming));
    EXPECT_EQ(gaming.DefaultProfileParams(), Read(R"({"Type": "Game", "GamingSubProfile": "Fps",
        "IsPerformanceMode": true, "IntelligentEqualizerType": "Off", "IsVolumeLevelerEnabled": false,
        "IsSurroundVirtualizerEnabled": false, "IsDialogueEnhancerEnabled": false})"));
    EXPECT_EQ(gaming.DefaultProfileParams(ProfileType::Game, GamingSubProfileType::Racing).GamingSubProfile,
              GamingSubProfileType::Racing);
    EXPECT_EQ(gaming.DefaultProfileParams(ProfileType::Music, GamingSubProfileType::Racing),
              Read(R"({"Type": "Music", "IntelligentEqualizerType": "Balanced"})"));

    const ProfileParametersFactory volaro(std::make_shared<Edition>(QexType::OrvexVolaro));
    EXPECT_EQ(volaro.DefaultProfileParams(), ProfileParameters(ProfileType::Dynamic));
    EXPECT_EQ(volaro.DefaultProfileParams(ProfileType::Game), retail);

    const ProfileParametersFactory core(std::make_shared<Edition>(QexType::OrvexVolaroCore));
    EXPECT_EQ(core.DefaultProfileParams(ProfileType::Game).IsPerformanceMode, std::nullopt);
}

} // namespace

} // namespace Orvex::Common::AudioConfiguration
