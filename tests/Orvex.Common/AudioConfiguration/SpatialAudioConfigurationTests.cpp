#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"
#include "Orvex.Common/AudioConfiguration/SpatialAudioConfiguration.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfiguration.h"
#include "host/StandIns/SpatialAudio.h"
#include "support/EndpointFixture.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace std::chrono_literals;
using enum OrvexCodec;
using Platform::SetDefaultSpatialAudioFormatStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;

class SpatialAudioConfigurationTest : public Testing::EndpointFixture {
protected:
    void SetUp() override {
        BootEndpoints(R"({"defaultEndpoint": "jack", "endpoints": [{"id": "jack", "format": "sonic"},
            {"id": "tv", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10DE", "refuses": ["headphones"]}]})");
        _configuration = std::make_shared<SpatialAudioConfiguration>(_systemInfo, _manager);
    }

    std::unique_ptr<ISpatialAudioConfigurator> NewJob() {
        auto job = _configuration->GetSpatialAudioFormatConfigurator();
        job->OnFailure(
            [this](auto&, const auto& status, const auto& details) { _failures.push_back(status + " | " + details); });
        return job;
    }

    void LoseActiveEndpoint() const {
        ChangeMachine([](auto& machine) { machine.DefaultEndpointId.reset(); });
        Clock().Advance(300ms);
    }

    std::shared_ptr<ISpatialAudioConfiguration> _configuration;
    std::vector<std::string> _failures;
};

TEST_F(SpatialAudioConfigurationTest, SetsAndClearsTheActiveEndpointsFormat) {
    for (const auto codec : {OrvexVolaroForHeadphones, Off}) {
        EXPECT_TRUE(_configuration->SetDefaultSpatialAudioFormat(codec));
        EXPECT_EQ(Get("jack")->ActiveSpatialAudioCodec(), codec);
    }
}

TEST_F(SpatialAudioConfigurationTest, PausesBetweenAttemptsOnlyAndServesOneJob) {
    const auto job = NewJob();
    EXPECT_FALSE(job->ForCodec(OrvexVolaroForHeadphones).Attempts(3, 500).Configure(Get("tv")));
    EXPECT_FALSE(job->Configure(Get("tv")));
    EXPECT_THAT(Clock().Delays(), ElementsAre(500ms, 500ms));
    EXPECT_EQ(Logged("OrvexVolaroForHeadphones spatial codec setup, attempt "), 3);
    EXPECT_THAT(_failures, ElementsAre("NotSupportedOnAudioEndpoint | None", "Setup not attempted | None"));
}

TEST_F(SpatialAudioConfigurationTest, RefusesInvalidRequestsWithoutAnAttempt) {
    EXPECT_FALSE(NewJob()->Configure());
    EXPECT_FALSE(NewJob()->ForCodec(HalvicDecoder).Configure());
    EXPECT_FALSE(NewJob()->ForCodec(OrvexVolaroForHomeTheater).Configure());
    LoseActiveEndpoint();
    EXPECT_FALSE(NewJob()->Configure());
    EXPECT_THAT(_failures,
                ElementsAre("Invalid request | ArgumentException: Media codec not specified",
                            "Invalid request | NotSupportedException: Non-spatial codec cannot be set",
                            "Invalid request | NotSupportedException: OrvexVolaroForHomeTheater is not supported on "
                            "this endpoint",
                            "Invalid request | NotSupportedException: No active audio device"));
    EXPECT_EQ(Logged("spatial codec setup, attempt"), 0);
}

TEST_F(SpatialAudioConfigurationTest, JudgesByTheFormatThatIsReadBackAlone) {
    struct Device : Platform::ISpatialAudioDevice {
        MOCK_METHOD(std::optional<SetDefaultSpatialAudioFormatStatus>, SetDefaultSpatialAudioFormatAsync,
                    (std::string_view), (override));
        bool IsSpatialAudioSupported() const override { return true; }
        std::optional<std::string> ActiveSpatialAudioFormat() const override { return Active; }
        std::optional<std::string> DefaultSpatialAudioFormat() const override { return Active; }
        bool IsSpatialAudioFormatSupported(std::string_view /*subtype*/) const override { return true; }
        Event<>& ConfigurationChanged() override { return Changed; }

        std::string Active{Platform::SpatialAudioFormatSubtype::WindowsSonic};
        Event<> Changed;
    };
    struct Factory : AudioEndpoint::ConfigurationFactory {
        std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration>
        GetForDeviceId(std::string_view /*deviceId*/) override {
            return std::make_shared<Windows::Media::Audio::SpatialAudioDeviceConfiguration>(Scripted);
        }

        std::shared_ptr<Device> Scripted = std::make_shared<Device>();
    };
    const auto factory = std::make_shared<Factory>();
    const auto endpoint = std::make_shared<AudioEndpoint>(AudioEndpointIdentity{.Id = "e"}, factory, _systemInfo);
    EXPECT_CALL(*factory->Scripted, SetDefaultSpatialAudioFormatAsync("{00000000-0000-0000-0000-000000000000}"))
        .WillOnce(Return(SetDefaultSpatialAudioFormatStatus::Succeeded))
        .WillOnce(Return(std::nullopt))
        .WillOnce(Return(SetDefaultSpatialAudioFormatStatus::AccessDenied));

    EXPECT_FALSE(NewJob()->ForCodec(Off).Attempts(2, 0).Configure(endpoint));
    factory->Scripted->Active = Platform::SpatialAudioFormatSubtype::Off;
    EXPECT_TRUE(NewJob()->ForCodec(Off).Attempts(3, 500).Configure(endpoint));
    EXPECT_TRUE(NewJob()->ForCodec(Off).Configure(AudioEndpoint::GetStubEndpoint()));

    EXPECT_THAT(_failures, ElementsAre("Internal error | UnexpectedNullResultException: "
                                       "SetDefaultSpatialAudioFormatResult was null"));
    EXPECT_THAT(Clock().Delays(), IsEmpty());
}

TEST_F(SpatialAudioConfigurationTest, ReportsASpatialCodecElseTheActiveFormatAndNothingWithoutAnEndpoint) {
    _configuration->ReportConfigurationChangedAsync(OrvexVolaroForHomeTheater);
    _configuration->ReportConfigurationChangedAsync(HalvicDecoder);
    _configuration->ReportConfigurationChangedAsync(std::nullopt);
    LoseActiveEndpoint();
    _configuration->ReportConfigurationChangedAsync(OrvexVolaroForHomeTheater);
    EXPECT_THAT(Host::ReadConfigurationChanges(Context().Home),
                ElementsAre("{A0D10002-5E7A-4C1B-9F30-6F7276657802}", "{A0D10004-5E7A-4C1B-9F30-6F7276657804}",
                            "{A0D10004-5E7A-4C1B-9F30-6F7276657804}"));
}

TEST_F(SpatialAudioConfigurationTest, AsksTheNamedEndpointElseTheActiveOne) {
    EXPECT_TRUE(_configuration->IsSpatialAudioFormatSupported(OrvexVolaroForHomeTheater, "tv"));
    EXPECT_FALSE(_configuration->IsSpatialAudioFormatSupported(OrvexVolaroForHomeTheater, ""));
    EXPECT_TRUE(_configuration->IsSpatialAudioFormatSupported(OrvexVolaroForHeadphones, "nothing"));
    LoseActiveEndpoint();
    EXPECT_FALSE(_configuration->IsSpatialAudioFormatSupported(HalvicDecoder, "nothing"));
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
