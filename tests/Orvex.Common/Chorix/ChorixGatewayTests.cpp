/*
 * Exercises the gateway that wraps the voice component: property reads and writes, the counted
 * connection and the forwarding of change events. Most tests build gateways through the factory
 * over the simulated machine, where clients share state through the component and a test can edit
 * that component mid-way. Two tests hand the gateway a mock client instead, to fix the exact
 * answers and calls. The last one removes the component and looks at the two replacements that do
 * without it.
 */
#include "Orvex.Common/Chorix/ChorixGateway.h"
#include "Orvex.Common/Chorix/ChorixGatewayFactory.h"
#include "Orvex.Common/Chorix/ChorixMock.h"
#include "platform/Vantic.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Chorix {
namespace {

using Level = QexUtilities::NoiseSuppressionLevel;
using Platform::PackageVersion;
using testing::Return;

class MockVantic : public Platform::IOrvexVantic {
public:
    MOCK_METHOD(std::int64_t, OpenRPCEndpoint, (), (override));
    MOCK_METHOD(void, CloseRPCEndpoint, (), (override));
    MOCK_METHOD(Platform::ComponentVersion, GetVersionNumber, (), (override));
    MOCK_METHOD(std::string, GetProperty, (std::string_view), (override));
    MOCK_METHOD(std::string, SetProperty, (std::string_view), (override));
    MOCK_METHOD(void, RegisterCallback, (std::shared_ptr<Platform::IVanticEvent>), (override));
    MOCK_METHOD(void, UnregisterCallback, (), (override));
};

class ChorixGatewayTest : public Testing::MachineFixture {
protected:
    // The microphone type and tuning version given here are the values that the first test reads
    // back.
    void SetUp() override { Boot(R"({"vantic": {"micType": "AMic", "tuningVersion": "3.1.2.7"}})"); }

    // Each call makes a new client, so two gateways have nothing in common but the component
    // behind them.
    static std::shared_ptr<IChorixGateway> Create() {
        return ChorixGatewayFactory().Create(Platform::Current().Vantic->Create());
    }

    // Edits the component in place while gateways may be open. The machine must still have one, so
    // this cannot follow the reset in the last test.
    void ChangeComponent(FunctionRef<void(Host::VanticDescription&)> edit) const {
        ChangeMachine([&](auto& machine) { edit(*machine.Vantic); });
    }
};

TEST_F(ChorixGatewayTest, OneClientReadsWhatAnotherSet) {
    const auto writer = Create();
    const auto reader = Create();
    writer->Open();
    reader->Open();
    EXPECT_FALSE(reader->IsDirty());
    EXPECT_EQ(reader->MicType(), MicType::AnalogMic);
    EXPECT_EQ(reader->TuningXmlVersion(), (PackageVersion{3, 1, 2, 7}));
    // The reader is not reopened, so the version must be read afresh on each call. Three parts
    // where four are needed give the empty version, not an exception.
    ChangeComponent([](auto& component) { component.TuningVersion = "3.1.2"; });
    EXPECT_EQ(reader->TuningXmlVersion(), PackageVersion()) << "a version has four parts";

    for (const auto level : {Level::High, Level::Off, Level::Low}) {
        writer->SetNoiseSuppressionLevel(level);
        EXPECT_EQ(reader->NoiseSuppressionLevel(), level);
    }
    writer->SetMode(VoiceMode::Privacy);
    writer->SetBypassEnabled(true);
    EXPECT_EQ(reader->Mode(), VoiceMode::Privacy);
    EXPECT_TRUE(reader->BypassEnabled());
    EXPECT_FALSE(reader->NoiseCompensationEnabled());
    writer->SetNoiseCompensationEnabled(true);
    EXPECT_TRUE(reader->NoiseCompensationEnabled());
    EXPECT_TRUE(reader->IsDirty());

    // The writes above made the component dirty; a reset by one client clears that for the other
    // as well.
    writer->Reset();
    EXPECT_FALSE(reader->IsDirty());
}

TEST_F(ChorixGatewayTest, TypingNoiseHasItsOwnKeyOnlyBeforeVersion2) {
    const auto gateway = Create();
    gateway->Open();
    // Below version 2 the typing switch is stored apart, so turning it on leaves the noise
    // suppression level at Off.
    ChangeComponent([](auto& component) { component.Version = {1, 9}; });
    gateway->SetTypeNoiseSuppressionEnabled(true);
    EXPECT_TRUE(gateway->TypeNoiseSuppressionEnabled());
    EXPECT_EQ(gateway->NoiseSuppressionLevel(), Level::Off);

    // From version 2 on the same setter raises the general level to High. The gateway stays open
    // across the edit, so the version must not be remembered from the opening.
    ChangeComponent([](auto& component) { component.Version = {2}; });
    gateway->SetTypeNoiseSuppressionEnabled(true);
    EXPECT_EQ(gateway->NoiseSuppressionLevel(), Level::High);
}

TEST_F(ChorixGatewayTest, CountsItsUsersAndForwardsEachChangeOnce) {
    const auto gateway = Create();
    int changes = 0;
    gateway->PropertyChanged().Subscribe([&] { ++changes; });
    gateway->VanticEvents()->OnPropertyChanged("{}");
    EXPECT_EQ(changes, 0) << "the relay is connected by the first opening";
    gateway->Open();
    gateway->Open();
    // Two openings and one closing leave one user, so the connection stays up and Version still
    // answers. The next Close ends it, and Version then throws.
    gateway->Close();
    EXPECT_EQ(gateway->Version(), PackageVersion{4});
    gateway->Close();
    EXPECT_THROW(gateway->Version(), ComException);
    // A closing too many is logged and otherwise ignored; it must not push the count below zero,
    // or the later Open would not connect.
    gateway->Close();
    EXPECT_EQ(Logged("Attempting to finish Vantic client connection, while none is currently started"), 1);
    // Nothing has been set yet, so the one change comes from the opening and closing calls; the
    // nested Open must not connect the relay a second time.
    EXPECT_EQ(changes, 1);

    // A failed opening must not count as a user. Otherwise the next Open would look nested and
    // skip the connection that SetBypassEnabled needs.
    ChangeComponent([](auto& component) { component.Running = false; });
    EXPECT_THROW(gateway->Open(), Exception);
    ChangeComponent([](auto& component) { component.Running = true; });
    gateway->Open();
    gateway->SetBypassEnabled(true);
    EXPECT_EQ(changes, 3);
}

TEST_F(ChorixGatewayTest, ClosesAnEndpointThatItCouldNotFinishOpening) {
    const auto client = std::make_shared<testing::NiceMock<MockVantic>>();
    // The failure comes at the callback, when the endpoint is already open. Open must then close
    // it before passing the exception on, and the expectation below demands exactly one such call.
    EXPECT_CALL(*client, RegisterCallback).WillOnce(testing::Throw(ComException(1, "Broken")));
    EXPECT_CALL(*client, CloseRPCEndpoint);
    EXPECT_THROW(ChorixGateway(client).Open(), ComException);
}

TEST_F(ChorixGatewayTest, SurvivesEveryAnswer) {
    const auto client = std::make_shared<MockVantic>();
    ChorixGateway gateway(client);
    // A value counts only in an object that reports success and contains the key. Each of these
    // lacks something, and the last even says false, yet the reading is true: an unknown state is
    // taken as dirty.
    for (const auto* answer : {"no JSON", "[]", R"({"IsDirty": false})", R"({"success": true})",
                               R"({"success": false, "IsDirty": false, "Message": "Busy"})"}) {
        // gMock tries the newest expectation first, so each round meets its own answer and not the
        // used-up one before it.
        EXPECT_CALL(*client, GetProperty("IsDirty")).WillOnce(Return(answer));
        EXPECT_TRUE(gateway.IsDirty()) << answer;
    }
    EXPECT_EQ(Logged("Failed to get property: IsDirty, attached message: Busy"), 1);

    // The request is matched character for character: CRLF line ends, two spaces of indent and the
    // mode as a number, while the log line below shows it by name.
    EXPECT_CALL(*client, SetProperty("{\r\n  \"Mode\": 2\r\n}"))
        .WillOnce(Return(R"({"success": false, "Message": "Busy"})"))
        .WillOnce(Return("no JSON"));
    gateway.SetMode(VoiceMode::Privacy);
    EXPECT_EQ(Logged("Failed to set property Mode with value Privacy, attached message: Busy"), 1);
    // Writing is stricter than reading: a reported failure is only logged, but an answer that is
    // no JSON throws.
    EXPECT_THROW(gateway.SetMode(VoiceMode::Privacy), JsonException);
}

TEST_F(ChorixGatewayTest, StubAndMockDoWithoutTheComponent) {
    // The component has to go before Create, because the factory chooses the stub when it makes
    // the gateway.
    ChangeMachine([](auto& machine) { machine.Vantic.reset(); });
    const auto stub = Create();
    ChorixMock mock;
    int changes = 0;
    stub->PropertyChanged().Subscribe([&] { ++changes; });
    mock.PropertyChanged().Subscribe([&] { ++changes; });

    EXPECT_FALSE(stub->IsSupported());
    EXPECT_THROW(stub->SetMode(VoiceMode::Privacy), NotImplementedException);
    // The mock keeps the mode itself, whereas the stub refuses the same call with an exception.
    mock.SetMode(VoiceMode::Privacy);
    EXPECT_EQ(mock.Mode(), VoiceMode::Privacy);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Orvex::Common::Chorix
