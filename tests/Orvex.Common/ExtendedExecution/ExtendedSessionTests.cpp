/*
 * Checks that one extended execution session at a time holds the machine's single place, and when
 * that place becomes free again. Grant() switches the machine's permission, and Ask() probes the
 * place with a short-lived session, so a test reads the state from whether the probe is allowed.
 */
#include "Orvex.Common/ExtendedExecution/ExtendedSession.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::ExtendedExecution {
namespace {

using enum Platform::ExtendedExecutionReason;
using enum Platform::ExtendedExecutionResult;

class ExtendedSessions : public Testing::MachineFixture {
protected:
    void SetUp() override { Boot(); }

    void Grant(bool isGranted) const {
        ChangeMachine([&](Host::MachineDescription& machine) { machine.ExtendedExecution = isGranted; });
    }

    /// Asks for a session, and disposes of it.
    static Platform::ExtendedExecutionResult Ask() {
        // The temporary session is destroyed at the end of this statement, so an allowed probe
        // does not keep the place.
        return ExtendedSession(Unspecified, "other").RequestSessionAsync();
    }
};

TEST_F(ExtendedSessions, OnlyTheActiveSessionFreesItsPlace) {
    ExtendedSession first(SavingData, "first");
    ASSERT_EQ(first.RequestSessionAsync(), Allowed);
    auto deferral = first.GetExecutionDeferral();
    EXPECT_EQ(Ask(), Denied);
    // The second probe shows that disposing of the first denied one did not free the place held by
    // another session.
    EXPECT_EQ(Ask(), Denied);

    deferral.Complete();
    EXPECT_EQ(Logged("Extended execution session for SavingData: first ended."), 1);
    EXPECT_THROW(std::ignore = first.GetExecutionDeferral(), InvalidOperationException);
    EXPECT_EQ(Ask(), Allowed);
}

TEST_F(ExtendedSessions, ADenialLeavesThePlaceFree) {
    Grant(false);
    ExtendedSession denied(LocationTracking, "map");
    EXPECT_EQ(denied.RequestSessionAsync(), Denied);
    EXPECT_EQ(Logged("Extended execution request for LocationTracking: map is Denied"), 1);
    Grant(true);
    EXPECT_EQ(Ask(), Allowed);
}

// A revocation without a handler ends the session, so "handled" can take the place although
// "plain" is still in scope. With a handler the session stays active.
TEST_F(ExtendedSessions, ARevokedSessionEndsUnlessItsOwnerHandlesThat) {
    ExtendedSession plain(SavingData, "plain");
    ASSERT_EQ(plain.RequestSessionAsync(), Allowed);
    Grant(false);
    Grant(true);
    EXPECT_EQ(Logged("Extended execution requested for SavingData: plain revoked without revoke handling!"), 1);

    int revocations = 0;
    ExtendedSession handled(SavingData, "handled", [&] { ++revocations; });
    ASSERT_EQ(handled.RequestSessionAsync(), Allowed);
    Grant(false);
    // Permission is restored first, so that the denial below can only come from the occupied
    // place.
    Grant(true);
    EXPECT_EQ(revocations, 1);
    EXPECT_EQ(Ask(), Denied);
}

} // namespace
} // namespace Orvex::Common::ExtendedExecution
