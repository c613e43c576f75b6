#pragma once

#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/MockCenterHelper.h"
#include "Orvex.Common/QexUtilities/IQexGamingRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexGatewayFactory.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "host/StandIns/Qex/QexClient.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::QexUtilities {

/// The real stand-in, with its connection watched and single calls made to fail.
class WatchedClient final : public Host::QexClient {
public:
    using QexClient::QexClient;

    // Not atomic on purpose: the gateway has to keep openings and closings apart.
    int Opened = 0;
    int Closed = 0;
    std::string ClientId;
    // Compared with the bare method name, such as "Initialize", and it stays in force until a test
    // assigns another name or {}. It is only a view, so assign literals or text that outlives the
    // client.
    std::string_view FailingCall;
    /// What the failing call raises.
    std::exception_ptr Failure = std::make_exception_ptr(ComException(static_cast<std::int32_t>(0x80004005), "Broken"));

    std::int64_t OpenRPCEndpoint() override {
        // Counted before the base call, so a refused opening counts as well and has no matching
        // closing.
        ++Opened;
        return QexClient::OpenRPCEndpoint();
    }
    void CloseRPCEndpoint() override {
        // An injected failure leaves here before the count and before the base class closes
        // anything, so the connection is still open afterwards.
        _enter(__func__);
        ++Closed;
        QexClient::CloseRPCEndpoint();
    }
    bool Initialize(std::string_view clientId) override {
        _enter(__func__);
        ClientId = clientId;
        return QexClient::Initialize(clientId);
    }
    bool OrvexEnable() override {
        _enter(__func__);
        return QexClient::OrvexEnable();
    }
    std::int32_t ActiveSubProfile() override {
        _enter(__func__);
        return QexClient::ActiveSubProfile();
    }
    Platform::QexEndpointData GetEndpointData(std::int32_t index) override {
        // Only the first index answers to the method's name, so a failure of "GetEndpointData"
        // hits index 0 and lets the later ones through.
        _enter(index == 0 ? __func__ : "a later index");
        return QexClient::GetEndpointData(index);
    }

private:
    void _enter(std::string_view call) const {
        if (call == FailingCall) {
            std::rethrow_exception(Failure);
        }
    }
};

class GatewayFixture : public Testing::MachineFixture {
protected:
    void BootWith(std::string_view machineJson) {
        Boot(machineJson);
        DependencyManager::Register<IBasicSystemInfoAggregator, BasicSystemInfoAggregator>();
        DependencyManager::Register<ISystemInfoHelper, SystemInfoHelper>();
        DependencyManager::Register<EventTracking::IAppCenterHelper, EventTracking::MockCenterHelper>();
        DependencyManager::Register<IQexExceptionHelper, QexExceptionHelper>();
        Client = std::make_shared<WatchedClient>(std::make_shared<Host::QexDriver>(Context()));
    }

    void ChangeDriver(FunctionRef<void(Host::QexDescription&)> edit) const {
        // The machine must have a "qex" member, since the description is dereferenced without a
        // check.
        ChangeMachine([&](Host::MachineDescription& machine) { edit(*machine.Qex); });
    }

    void SetVersion(std::string_view version) const {
        ChangeDriver([&](auto& driver) { driver.Version = Platform::PackageVersion::TryParse(version).value(); });
    }

    void SetProperty(const std::string& key, const std::string& value) const {
        ChangeDriver([&](auto& driver) { driver.Properties[key] = value; });
    }

    std::shared_ptr<IQexGateway> Create(bool callbacksRequired = false) const {
        // Each call builds a new factory on the same client, so the client's counters add up over
        // all gateways of a test.
        return QexGatewayFactory(DependencyManager::Resolve<IQexExceptionHelper>(),
                                 DependencyManager::Resolve<ISystemInfoHelper>(), Client, nullptr)
            .CreateGateway(callbacksRequired);
    }

    template <class Gateway = IQexVolaroRpcGateway>
    std::shared_ptr<Gateway> CreateAs(bool callbacksRequired = false) const {
        auto gateway = std::dynamic_pointer_cast<Gateway>(Create(callbacksRequired));
        Require(gateway, "A gateway of this kind");
        return gateway;
    }

    /// A gateway for the machine as it is now, with its connection open and the log empty.
    template <class Gateway = IQexVolaroRpcGateway>
    std::shared_ptr<Gateway> Started() const {
        auto gateway = CreateAs<Gateway>();
        EXPECT_TRUE(gateway->Start());
        Captured().Clear();
        return gateway;
    }

    std::shared_ptr<WatchedClient> Client;
};

} // namespace Orvex::Common::QexUtilities
