#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/IProfileParametersFactory.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/AudioConfiguration/Managers/BaseProfileManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/ProfileManagerFactory.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "ProfileFixture.h"
#include "platform/AppServices.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using Platform::ValueSet;
using testing::ElementsAre;
using namespace std::string_literals;

const ValueSet HAS_MUSIC{{"Status", "OK"s}, {"ProfileParameters", R"({"Type":"Music"})"s}};

class Sibling final : public Platform::IAppServices {
public:
    /// Nobody is listening while this is empty.
    std::function<ValueSet(const ValueSet&)> Answer;
    /// "package service command"
    std::vector<std::string> Requests;

    std::unique_ptr<Platform::IAppServiceConnection> CreateConnection() override {
        return std::make_unique<Connection>(*this);
    }

private:
    class Connection final : public Platform::IAppServiceConnection {
    public:
        explicit Connection(Sibling& sibling) : _sibling(sibling) {}

        Platform::AppServiceConnectionStatus OpenAsync(const Platform::AppServiceAddress& address) override {
            _address = address;
            using enum Platform::AppServiceConnectionStatus;
            return _sibling.Answer ? Success : AppNotInstalled;
        }

        Platform::AppServiceResponse SendMessageAsync(const ValueSet& message) override {
            _sibling.Requests.push_back(Format("{} {} {}", _address.PackageFamilyName, _address.AppServiceName,
                                               message.TryGet<std::string>("Command")));
            return {Platform::AppServiceResponseStatus::Success, _sibling.Answer(message)};
        }

    private:
        Sibling& _sibling;
        Platform::AppServiceAddress _address;
    };
};

class SiblingSyncTest : public ProfileFixture {
protected:
    void ReplaceServices() override { Replace(&Platform::Services::AppServices, _sibling); }

    /// Shares nothing with the container's manager but files and named semaphores.
    static std::shared_ptr<IProfileManager> ManagerOfAnotherProcess() {
        return DependencyManager::Instance().Container().Build<ProfileManagerFactory>()->CreateProfileManager();
    }

    std::shared_ptr<Sibling> _sibling = std::make_shared<Sibling>();
};

struct FirstLaunchCase {
    const char* Name;
    Rig Machine;
    ProfileType Default;
};

using FirstLaunchTest = Table<SiblingSyncTest, FirstLaunchCase>;
INSTANTIATE_TEST_SUITE_P(, FirstLaunchTest,
                         testing::Values(FirstLaunchCase{"NoDriver", {}, ProfileType::Game},
                                         FirstLaunchCase{
                                             "ProcessingOff", {.Qex = R"("enabled": false)"}, ProfileType::Dynamic}),
                         FirstLaunchTest::NameOf);

TEST_P(FirstLaunchTest, AdoptsTheSiblingsProfileAndAsksOnlyOnce) {
    Start(GetParam().Machine);
    _sibling->Answer = [](const ValueSet&) { return HAS_MUSIC; };

    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(ProfileType::Music));
    EXPECT_EQ(ManagerOfAnotherProcess()->GetProfile(), ProfileParameters(ProfileType::Music));
    EXPECT_THAT(_sibling->Requests,
                ElementsAre("OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha com.OrvexLaboratories.Aurisyn. GetProfile"));
}

TEST_P(FirstLaunchTest, WithoutASiblingStoresTheDefaultButNotForAMonitor) {
    Start(GetParam().Machine);

    EXPECT_EQ(Profiles().GetProfile(true), std::nullopt);
    EXPECT_EQ(Settings().GetProfileParameters(), std::nullopt);

    _sibling->Answer = [](const ValueSet&) { return HAS_MUSIC; };
    EXPECT_EQ(Profiles().GetProfile().value().Type, GetParam().Default);
    EXPECT_EQ(Settings().GetProfileParameters().value().Type, GetParam().Default);
}

TEST_P(FirstLaunchTest, KeepsAProfileThatWasStoredBeforeTheFirstRead) {
    Start(GetParam().Machine);
    _sibling->Answer = [](const ValueSet&) { return HAS_MUSIC; };
    Profiles().UpdateProfile(ProfileParameters(ProfileType::Voice));

    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(ProfileType::Voice));
    EXPECT_TRUE(Settings().HasSyncedProfileWithExistAppService());
}

TEST_P(FirstLaunchTest, KeepsAProfileThatIsStoredWhileTheSiblingIsAsked) {
    Start(GetParam().Machine);
    _sibling->Answer = [](const ValueSet&) {
        ManagerOfAnotherProcess()->UpdateProfile(ProfileParameters(ProfileType::Voice));
        return HAS_MUSIC;
    };

    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(ProfileType::Voice));
    EXPECT_EQ(Settings().GetProfileParameters(), ProfileParameters(ProfileType::Voice));
}

TEST_P(FirstLaunchTest, AReadDuringTheQuestionNeitherWaitsNorKeepsTheAnswerOut) {
    Start(GetParam().Machine);
    _sibling->Answer = [](const ValueSet&) {
        EXPECT_EQ(ManagerOfAnotherProcess()->GetProfile().value().Type, GetParam().Default);
        return HAS_MUSIC;
    };

    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(ProfileType::Music));
}

TEST_F(SiblingSyncTest, WhatTheDriverHeldBeforeTheQuestionDoesNotUndoASetDuringIt) {
    Start({.Qex = ""});
    _sibling->Answer = [](const ValueSet&) {
        ManagerOfAnotherProcess()->SetProfile(ProfileParameters(ProfileType::Voice));
        return HAS_MUSIC;
    };

    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(ProfileType::Voice));
}

TEST_F(SiblingSyncTest, ASiblingThatAsksBackIsAnsweredEvenWhenNothingCanBeStored) {
    Start();
    BreakSettings();
    _sibling->Answer = [](const ValueSet&) {
        EXPECT_EQ(Profiles().GetProfile().value().Type, ProfileType::Game);
        return HAS_MUSIC;
    };

    // A read that failed proves nothing absent, so neither the sibling's profile nor the default is stored over it.
    EXPECT_EQ(Profiles().GetProfile().value().Type, ProfileType::Game);
    EXPECT_EQ(_sibling->Requests.size(), 1);
}

TEST_F(SiblingSyncTest, ASetIsPushedToTheOtherPackageWithoutWaiting) {
    Start({.Package = Rig::RETAIL});
    std::atomic<bool> hasReturned = false;
    _sibling->Answer = [&](const ValueSet& request) {
        EXPECT_TRUE(Testing::Eventually([&] { return hasReturned.load(); }));
        EXPECT_THAT(request.TryGet<std::string>("ProfileParameters").value(), testing::HasSubstr(R"("Type":"Voice")"));
        return ValueSet{{"Status", "OK"s}};
    };

    Profiles().SetProfile(ProfileParameters(ProfileType::Voice));
    hasReturned = true;
    Context().Workers->WaitUntilIdle();

    EXPECT_THAT(_sibling->Requests,
                ElementsAre("OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha com.OrvexLaboratories.AurisynO SyncProfile"));
}

TEST_F(SiblingSyncTest, ABadReplyIsLoggedAndCountsAsNone) {
    Start();
    const auto& manager = dynamic_cast<BaseProfileManager&>(Profiles());
    const struct {
        ValueSet Reply;
        bool IsSynced;
        std::size_t SyncComplaints;
        std::string_view Reason;
    } cases[] = {
        {{{"Status", "ERROR"s}, {"ERROR", "out of tune"s}}, false, 1, "out of tune"},
        {{{"Status", "OK"s}}, true, 0, ", Message: "},
        {{{"Status", "OK"s}, {"ProfileParameters", "{"s}}, true, 0, ", Message: "},
        {{{"Status", "OK"s}, {"ProfileParameters", R"({"Type":"None"})"s}}, true, 0, "None has no preset"},
        {{{"Status", "Ok"s}, {"ProfileParameters", "{}"s}}, false, 0, "Error during"},
        {{{"Status", 200}, {"ProfileParameters", R"({"Type":"Music"})"s}},
         false,
         1,
         "Error: InvalidCastException: The value of 'Status' is not of the expected type., Message: "},
        {{{"Status", "ERROR"s}, {"ERROR", 7}},
         false,
         1,
         "Error: InvalidCastException: The value of 'ERROR' is not of the expected type., Message: "},
    };
    for (const auto& [reply, isSynced, syncComplaints, reason] : cases) {
        Captured().Clear();
        _sibling->Answer = [reply = reply](const ValueSet&) { return reply; };

        EXPECT_EQ(manager.CallAppServiceGetProfile(), std::nullopt);
        EXPECT_EQ(Logged("Error during GetProfile operation on com.OrvexLaboratories.Aurisyn. AppService"), 1);
        EXPECT_EQ(Logged(reason), 1);
        EXPECT_EQ(manager.CallAppServiceSyncProfile({}), isSynced);
        EXPECT_EQ(Logged("Error during SyncProfile operation on com.OrvexLaboratories.Aurisyn. AppService"),
                  syncComplaints);
    }
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
