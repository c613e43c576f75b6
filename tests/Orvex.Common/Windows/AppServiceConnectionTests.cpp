/*
 * Checks how an app service connection opens itself on demand, using a mocked platform connection
 * and a real store context. The first message finds the service not installed, the second opens it
 * successfully, and the third reuses the open connection. The whole course runs once as a desktop
 * and once as a console, because only a console passes the current user along in the address.
 */
#include "Orvex.Common/Store/WindowsStoreContext.h"
#include "Orvex.Common/Windows/AppServiceConnection.h"
#include "support/SystemInfoFixture.h"

namespace Orvex::Common::Windows {
namespace {

using Platform::AppServiceAddress;
using Platform::AppServiceConnectionStatus;
using Platform::AppServiceResponseStatus;
using testing::FieldsAre;
using testing::Return;

class MockPlatformConnection : public Platform::IAppServiceConnection {
public:
    MOCK_METHOD(AppServiceConnectionStatus, OpenAsync, (const AppServiceAddress&), (override));
    MOCK_METHOD(Platform::AppServiceResponse, SendMessageAsync, (const Platform::ValueSet&), (override));
};

// Gives its connection away once, and a further call would return null. The retry therefore has to
// reopen the same object, and expectations must be set before the code under test asks for it.
struct OneConnection : Platform::IAppServices {
    std::unique_ptr<MockPlatformConnection> Connection = std::make_unique<MockPlatformConnection>();

    std::unique_ptr<Platform::IAppServiceConnection> CreateConnection() override { return std::move(Connection); }
};

class AppServiceConnectionTest : public Testing::SystemInfoFixture, public testing::WithParamInterface<bool> {};

TEST_P(AppServiceConnectionTest, OpensUntilItSucceedsAndNamesTheUserOnlyOnAConsole) {
    const bool isConsole = GetParam();
    Start(Format(R"({{"system": {{"family": "Windows.{}"}}, "store": {{"users": ["ann"]}}}})",
                 isConsole ? "Xbox" : "Desktop"));
    const auto services = std::make_shared<OneConnection>();
    Replace(&Platform::Services::AppServices, services);
    const auto store = DependencyManager::RegisterAndResolve<Store::IWindowsStoreContext, Store::WindowsStoreContext>();
    const std::optional<Platform::User> nobody;
    const std::optional ann = Platform::User{"ann"};
    {
        // Ties the expectations below into one strict order. Both messages come after the
        // successful opening, so sending anything after the failed one would break the test.
        const testing::InSequence inOrder;
        // No user has been switched to yet, so nobody is named here even on a console.
        EXPECT_CALL(*services->Connection, OpenAsync(FieldsAre("Peer_abc", "service", nobody)))
            .WillOnce(Return(AppServiceConnectionStatus::AppNotInstalled));
        EXPECT_CALL(*services->Connection, OpenAsync(FieldsAre("Peer_abc", "service", isConsole ? ann : nobody)))
            .WillOnce(Return(AppServiceConnectionStatus::Success));
        EXPECT_CALL(*services->Connection, SendMessageAsync)
            .WillOnce(Return(Platform::AppServiceResponse{AppServiceResponseStatus::Failure}))
            .WillOnce(Return(Platform::AppServiceResponse{AppServiceResponseStatus::Success, {{{"Answer", 42}}}}));
    }
    AppServiceConnection connection(DependencyManager::Resolve<IBasicSystemInfoAggregator>(), store);
    connection.SetPackageFamilyName("Peer_abc");
    connection.SetAppServiceName("service");

    EXPECT_EQ(connection.SendMessageAsync({}), nullptr);
    EXPECT_EQ(Logged("Failed to open a connection to service, connection status: AppNotInstalled"), 1);
    // Switching after the connection was built shows that the user is looked up at each opening
    // and not stored by the constructor.
    store->SwitchUser(ann);
    // A response with the status Failure is passed on as it is and does not close the connection:
    // the next message goes out without a third opening.
    EXPECT_EQ(connection.SendMessageAsync({})->Status(), AppServiceResponseStatus::Failure);
    EXPECT_EQ(connection.SendMessageAsync({})->Message().value().TryGet<std::int32_t>("Answer"), 42);
}

INSTANTIATE_TEST_SUITE_P(, AppServiceConnectionTest, testing::Bool());

} // namespace
} // namespace Orvex::Common::Windows
