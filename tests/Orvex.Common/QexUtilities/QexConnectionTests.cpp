/*
 * Checks how a gateway shares one connection between overlapping users, and what it logs, throws
 * or raises when the connection fails. Starts and finishes are counted, and only the first start
 * opens and the last finish closes, so the tests compare the client's counters with the rounds
 * they ran. Failures come either from the client, by naming a call, or from the driver, by
 * stopping it. The last part covers the parameters sent along with an error and the relaying of
 * driver events.
 */
#include "GatewayFixture.h"
#include "Orvex.Common/QexUtilities/QexEvents.h"
#include "Orvex.Common/QexUtilities/QexRpcEndpointNotOpenedException.h"

#include <barrier>
#include <thread>

namespace Orvex::Common::QexUtilities {
namespace {

class QexConnectionTest : public GatewayFixture {
protected:
    void SetUp() override {
        BootWith(R"({"qex": {}})");
        Gateway = CreateAs();
        // Creating the gateway already opened and closed the connection once to probe the driver,
        // so the counters start again from zero here.
        Client->Opened = Client->Closed = 0;
    }

    std::shared_ptr<IQexVolaroRpcGateway> Gateway;
};

TEST_F(QexConnectionTest, OverlappingUsersOpenOnceAndCloseOnce) {
    constexpr int USERS = 8;
    constexpr int ROUNDS = 20;
    std::barrier together(USERS);
    const auto use = [&] {
        for (int round = 0; round < ROUNDS; ++round) {
            EXPECT_TRUE(Gateway->Start());
            // The first wait holds every user until all eight have started, and the second until
            // all have finished. The count of users thus goes from 0 to 8 and back once a round,
            // which makes exactly 20 openings and 20 closings. Without the second wait a fast user
            // could start its next round before the others had finished, and the connection would
            // not close in between.
            together.arrive_and_wait();
            Gateway->SetVolumeLevelerEnable(round % 2 == 0);
            EXPECT_TRUE(Gateway->OrvexEnable()) << "the connection was closed under a user";
            Gateway->Finish();
            together.arrive_and_wait();
        }
    };
    std::vector<std::jthread> users;
    std::generate_n(std::back_inserter(users), USERS, [&] { return std::jthread(use); });
    // Destroying a jthread joins it, so the plain counters are read only after the last user has
    // ended.
    users.clear();

    EXPECT_EQ(Client->Opened, ROUNDS);
    EXPECT_EQ(Client->Closed, ROUNDS);
    EXPECT_TRUE(Gateway->IsConnectionClosed());
}

TEST_F(QexConnectionTest, CountsOnlyStartsThatSucceed) {
    Gateway->Finish();
    EXPECT_EQ(Logged("[AppCenter] Attempting to finish client connection, while none is currently started"), 1);

    ChangeDriver([](auto& driver) { driver.Running = false; });
    EXPECT_FALSE(Gateway->Start());
    // 2147944122 is 0x800706BA in decimal, the code for an RPC server that is unavailable. Nothing
    // was opened, so nothing is closed either.
    EXPECT_EQ(Logged("\n\tReturned Value: 2147944122\n\tQEX Version: 3.30803.0.0"), 1);
    EXPECT_EQ(Client->Closed, 0);

    ChangeDriver([](auto& driver) { driver.Running = true; });
    Client->FailingCall = "Initialize";
    EXPECT_THROW(Gateway->Start(), ComException);
    EXPECT_EQ(Client->Closed, 1) << "what was opened is closed again";
    EXPECT_TRUE(Gateway->IsConnectionClosed());

    // When closing throws, the start is not taken back: the counter is still 1 when the gateway is
    // dropped, and the log says so.
    Client->FailingCall = "CloseRPCEndpoint";
    EXPECT_TRUE(Gateway->Start());
    EXPECT_THROW(Gateway->Finish(), ComException);
    Gateway.reset();
    EXPECT_EQ(Logged("[AppCenter] RPC endpoint was not properly closed; start/stop counter: 1"), 1);
}

TEST_F(QexConnectionTest, TellsWhenTheServiceIsGone) {
    int raised = 0;
    Gateway->RpcAvailabilityChanged().Subscribe([&] { ++raised; });
    Gateway->Start();
    Client->FailingCall = "OrvexEnable";
    // The code sits in an inner exception, so the gateway has to look through the wrapper to
    // recognise it.
    Client->Failure = std::make_exception_ptr(
        Exception("Wrapped", std::make_exception_ptr(ComException(static_cast<std::int32_t>(0x800706BA), "Gone"))));
    EXPECT_FALSE(Gateway->OrvexEnable());
    EXPECT_EQ(Logged("Error _logRpcException: RPC Exception (0x800706ba): 'Message(ApiService is not available'"), 1);
    EXPECT_EQ(raised, 0) << "only a failure of the service itself tells that it is gone";
    Client->FailingCall = {};
    Gateway->Finish();
    Captured().Clear();

    // Two things raise the event from here on: a getter called on the closed connection, which
    // answers false, and a setter called on a stopped driver, which throws. That makes 2 events
    // and 2 logged errors.
    EXPECT_FALSE(Gateway->OrvexEnable()) << "the connection is closed";
    Gateway->Start();
    ChangeDriver([](auto& driver) { driver.Running = false; });
    EXPECT_THROW(Gateway->SetOrvexEnable(true), ComException);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Logged("Error _logRpcException: RPC Exception (0x800706ba): 'Message(ApiService is not available'"), 2);
    EXPECT_EQ(Logged("Setting OrvexEnable"), 0);

    Gateway->Finish();
    EXPECT_TRUE(Gateway->IsConnectionClosed());
}

TEST_F(QexConnectionTest, NamesAFailureByTheComponentsCode) {
    const auto helper = DependencyManager::Resolve<IQexExceptionHelper>();
    // Known codes get a fixed text, while the last one has none and falls back to the message of
    // the inner exception.
    const std::pair<std::uint32_t, const char*> cases[]{
        {0x88999995, "RPC Exception (0x88999995): 'QVW is using the API Service exclusively'"},
        {0x88999998, "RPC Exception (0x88999998): 'Message(Set function is not available'"},
        {0x8000FFFF, "RPC Exception (0x8000FFFF): 'inner'\n"},
    };
    for (const auto& [code, text] : cases) {
        helper->LogComException(Exception("outer", std::make_exception_ptr(ComException(code, "inner"))));
        EXPECT_EQ(Logged(text), 1) << text;
    }
}

TEST_F(QexConnectionTest, TellsTheDriverVersionWithAFailureOnlyOutsideRetail) {
    const auto helper = DependencyManager::Resolve<IQexExceptionHelper>();
    EXPECT_EQ(helper->QexExceptionParameters(), TrackParameters()) << "no driver is registered";
    EXPECT_EQ(QexRpcEndpointNotOpenedException("Refused", 5).Parameters(), (TrackParameters{{"Returned Value", "5"}}));

    // The helper finds the driver version through the registered gateway, so the parameter appears
    // only after this line.
    DependencyManager::Register<IQexGateway>(Gateway);
    EXPECT_EQ(helper->QexExceptionParameters(), (TrackParameters{{"QEX Version", "3.30803.0.0"}}));
    const QexRpcEndpointNotOpenedException failure("Refused", -1);
    EXPECT_STREQ(failure.what(), "Refused");
    EXPECT_EQ(failure.Parameters(), (TrackParameters{{"QEX Version", "3.30803.0.0"}, {"Returned Value", "-1"}}));
}

TEST_F(QexConnectionTest, RelaysChangesOnlyWhenAskedToAndWhileOpen) {
    std::vector<std::string> heard;
    const auto listen = [&](IQexRpcGateway& gateway) {
        gateway.QexEvents().ActiveProfileChanged.Subscribe(
            [&](int value) { heard.push_back(Format("profile {}", value)); });
        gateway.QexEvents().DeviceModeChanged.Subscribe(
            [&](int value) { heard.push_back(Format("posture {}", value)); });
        gateway.QexManagerEvents().ActiveSubProfileChanged.Subscribe(
            [&](int value) { heard.push_back(Format("slot {}", value)); });
        gateway.Start();
    };
    listen(*Gateway);
    Gateway->SetActiveProfile(ProfileType::Music);
    Gateway->Finish();

    Gateway = CreateAs(true);
    listen(*Gateway);
    Gateway->SetActiveProfile(ProfileType::Music);
    Gateway->SetActiveProfile(ProfileType::Custom3);
    ChangeDriver([](auto& driver) { driver.DeviceMode = 3; });
    Gateway->Finish();
    ChangeDriver([](auto& driver) { driver.DeviceMode = 4; });

    // The first gateway was not asked to relay, so it adds nothing. Setting Music again is no
    // change and stays silent, Custom3 is heard as profile 4 with slot 6, and the posture 4 set
    // after Finish is not heard.
    EXPECT_THAT(heard, testing::ElementsAre("profile 4", "slot 6", "posture 3"));
}

} // namespace
} // namespace Orvex::Common::QexUtilities
