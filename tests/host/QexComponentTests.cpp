#include "base/Files.h"
#include "base/Json.h"
#include "host/StandIns/Qex/QexComponent.h"
#include "host/StandIns/Qex/QexStatus.h"
#include "platform/Qex.h"
#include "support/MachineFixture.h"

#include <cmath>

namespace Orvex::Host {
namespace {

class QexComponentTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        InstallPlatform(R"({"qex": {"enabled": false, "profile": 1, "properties": {"ns_mode": "off"}}})");
    }

    /// It shares nothing with other clients but the home, as if it were in another process.
    std::shared_ptr<Platform::IOrvexQEX> Connect() const {
        auto client = CreateQexComponent(Context())->Create();
        EXPECT_EQ(client->OpenRPCEndpoint(), 0);
        return client;
    }

    std::string Status() const {
        return SerializeJson(ReadQexStatus(Context().Home, *Context().Machine->Description()));
    }

    std::string StoredState() const { return ReadFile(Context().Home.StateFolder() / "qex.state"); }
};

// Gives 0 when the call succeeds. Exceptions of other types pass through and fail the test.
std::uint32_t FailureOf(FunctionRef<void()> call) {
    try {
        call();
        return 0;
    } catch (const ComException& failure) {
        return failure.HResult();
    }
}

TEST_F(QexComponentTest, WhatIsSetOutlivesTheClientAndTheDescription) {
    const auto reader = Connect();
    EXPECT_EQ(reader->ActiveProfile(), 1);
    {
        const auto writer = Connect();
        // This is already the described value, but setting it must store it: the description moves
        // to 2 below and the profile stays 1. Enabled was not set by a client, so it follows the
        // description.
        writer->SetActiveProfile(1);
        writer->SetGEQLevels({3, -4});
        writer->SetVolumeLevelerEnable(1);
        writer->SetProperty("ns_mode", "low");
        EXPECT_THROW(writer->SetRadarSize(NAN), ComException);
    }
    ChangeMachine([](auto& machine) {
        machine.Qex->Enabled = true;
        machine.Qex->Profile = 2;
    });
    EXPECT_EQ(reader->GetProperty("ns_mode"), "low");
    EXPECT_EQ(Status(), R"({"enabled":true,"profile":1,"subProfile":0,"ieq":0,"geq":[3,-4],"volumeLeveler":1,)"
                        R"("surroundVirtualizer":0})");

    // Writing equal levels must leave the file as it was.
    const auto file = StoredState();
    reader->SetGEQLevels({3, -4});
    EXPECT_EQ(StoredState(), file) << "nothing changed, so nothing is written";

    // Without a described component, clients that are already connected fail too.
    ChangeMachine([](auto& machine) { machine.Qex.reset(); });
    EXPECT_EQ(Status(), "null");
    EXPECT_EQ(FailureOf([&] { reader->IEQ(); }), 0x800706BA);
}

TEST_F(QexComponentTest, FailsAsDescribed) {
    const auto client = Connect();
    EXPECT_EQ(FailureOf([&] { client->GetProperty("unlisted"); }), 0x80070490);
    EXPECT_EQ(FailureOf([&] { client->SetProperty("unlisted", "1"); }), 0x88999998);

    // A described failure replaces the usual outcome, even for the listed property, but the SKU
    // can still be read.
    ChangeMachine([](auto& machine) { machine.Qex->Failure = 0x88999995; });
    EXPECT_EQ(FailureOf([&] { client->SetIEQ(0); }), 0x88999995);
    EXPECT_EQ(FailureOf([&] { client->GetProperty("ns_mode"); }), 0x88999995);
    EXPECT_EQ(client->SKU(), "OrvexVolaro");

    client->CloseRPCEndpoint();
    EXPECT_EQ(FailureOf([&] { client->SKU(); }), 0x800706BA);
}

} // namespace
} // namespace Orvex::Host
