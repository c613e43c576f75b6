#pragma once

#include "host/HostContext.h"
#include "platform/Platform.h"
#include "support/CapturedLog.h"
#include "support/Eventually.h"
#include "support/TemporaryFolder.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <optional>

namespace Orvex::Testing {

/// The text of machines/<name>.json.
std::string ExampleMachine(std::string_view name);

/// A described machine in a temporary home, behind the real stand-ins, on the test clock.
class MachineFixture : public testing::Test {
protected:
    /// Installs the platform and nothing else.
    void InstallPlatform(std::string_view machineJson = "{}",
                         std::string_view packageFamilyName = Host::DEFAULT_PACKAGE_FAMILY_NAME);

    /// Also makes the service container and starts the log. The captured log is registered as `ICommonLogger`, so it
    /// stays in place when the container is set up afterwards.
    void Boot(std::string_view machineJson = "{}",
              std::string_view packageFamilyName = Host::DEFAULT_PACKAGE_FAMILY_NAME);

    /// Changes the machine as an edit of machine.json would while serving.
    void ChangeMachine(FunctionRef<void(Host::MachineDescription&)> edit) const;

    /// Puts a mock in place of one platform service.
    template <class Service>
    static void Replace(std::shared_ptr<Service> Platform::Services::* slot,
                        std::type_identity_t<std::shared_ptr<Service>> service) {
        auto services = Platform::Current();
        services.*slot = std::move(service);
        Platform::Install(std::move(services));
    }

    /// Builds a service that lives as long as the process, as those of the container do.
    template <class Service, class... Args>
    static std::shared_ptr<Service> MakeService(Args&&... args) {
        auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        _keep(service);
        return service;
    }

    /// How many lines hold the piece; see `CapturedLog` for their form.
    std::size_t Logged(std::string_view piece) const { return _log->Lines(piece).size(); }

    CapturedLog& Captured() const { return *_log; }
    TestClock& Clock() const { return *_clock; }
    const Host::HostContext& Context() const { return _context.value(); }
    std::filesystem::path LocalCache() const { return Context().Home.LocalCacheFolder(Context().PackageFamilyName); }

    /// Lets awaited work finish, and shows the end of the log when the test has failed.
    void TearDown() override;

private:
    static void _keep(std::shared_ptr<void> service);

    TemporaryFolder _home;
    std::shared_ptr<TestClock> _clock = std::make_shared<TestClock>();
    std::shared_ptr<CapturedLog> _log = std::make_shared<CapturedLog>();
    std::optional<Host::HostContext> _context;
};

} // namespace Orvex::Testing
