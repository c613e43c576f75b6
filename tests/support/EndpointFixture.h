/*
 * Boots a described machine in stages, then lets a test edit its endpoints and ask the manager
 * about them. BootSystem fills _systemInfo, on which the manager and the lookup are built, so
 * BootEndpoints calls it first. Edits pass through ChangeMachine and do not wait for the work they
 * may start on the worker threads. A test therefore calls Settle between an edit and a check that
 * depends on that work.
 */
#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpointManager.h"
#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationFactory.h"
#include "support/MachineFixture.h"

#include <algorithm>

namespace Orvex::Testing {

/// A machine with the endpoint manager, the monitor lookup and the gateway of a machine without a driver.
class EndpointFixture : public MachineFixture {
protected:
    using Endpoint = std::shared_ptr<Common::AudioConfiguration::IAudioEndpoint>;

    /// Lets a test choose what no description of a machine can.
    struct Build : Common::BasicSystemInfoAggregator {
        bool IsArm64() const override { return Arm64; }
        bool IsInternalBuild() const override { return Internal; }

        bool Arm64 = false;
        bool Internal = false;
    };

    /// Everything but the manager and the lookup.
    void BootSystem(std::string_view machineJson, std::string_view package = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        // Boot has to come first, because it initializes the DependencyManager that the
        // registrations below use.
        Boot(machineJson, package);
        // The fixture keeps this same object, so a test can set Arm64 or Internal after the boot
        // and change what it answers from then on.
        _build = std::make_shared<Build>();
        _systemInfo = MakeService<Common::SystemInfoHelper>(_build);
        DependencyManager::Register<Common::ISystemInfoHelper>(_systemInfo);
        UseGateway(std::make_shared<Common::QexUtilities::QexStub>());
    }

    /// Returns once the manager has seen every endpoint.
    void BootEndpoints(std::string_view machineJson, std::string_view package = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        BootSystem(machineJson, package);
        _manager = MakeService<Common::AudioConfiguration::AudioEndpointManager>(_systemInfo);
        _lookup = NewLookup();
        DependencyManager::Register<Common::VolaroForMonitors::MonitorTuningLookup>(_lookup);
        Settle();
    }

    // Makes a separate lookup on each call, over the manager and system info already in place, and
    // leaves _lookup as it is. It needs _manager, so BootEndpoints must have run.
    std::shared_ptr<Common::VolaroForMonitors::MonitorTuningLookup> NewLookup() const {
        return std::make_shared<Common::VolaroForMonitors::MonitorTuningLookup>(
            _manager, std::make_shared<Common::Windows::Devices::Enumeration::DeviceInformationFactory>(), _systemInfo);
    }

    // The factory holds a share of the gateway and returns that same object, so the caller may let
    // go of its own pointer.
    static void UseGateway(std::shared_ptr<Common::QexUtilities::IQexGateway> gateway) {
        DependencyManager::Instance().Container().Set(
            typeid(Common::QexUtilities::IQexGateway), [gateway](const auto& /*container*/) { return gateway; },
            Common::DependencyContainer::Lifetime::Process);
    }

    void Settle() const { Context().Workers->WaitUntilIdle(); }

    // The id must belong to an endpoint that the description already has: this edits one in place
    // and adds none.
    void ChangeEndpoint(std::string_view id, FunctionRef<void(Host::EndpointDescription&)> edit) const {
        ChangeMachine([&](Host::MachineDescription& machine) {
            edit(*std::ranges::find(machine.Endpoints, id, &Host::EndpointDescription::Id));
        });
    }

    void SetPlugged(std::string_view id, bool isPlugged) const {
        ChangeEndpoint(id, [&](Host::EndpointDescription& endpoint) { endpoint.Plugged = isPlugged; });
    }

    Endpoint Get(std::string_view id) const { return _manager->GetAudioEndpointAsync(id); }
    std::string ActiveId() const { return IdOf(_manager->GetActiveAudioEndpointAsync()); }

    // A null endpoint becomes "none", so tests can compare text without a null check. IdsOf relies
    // on this too: an endpoint "a" followed by a null gives {"a", "none"}.
    static std::string IdOf(const Endpoint& endpoint) { return endpoint ? endpoint->Id() : "none"; }

    static std::vector<std::string> IdsOf(const std::vector<Endpoint>& endpoints) {
        std::vector<std::string> ids;
        std::ranges::transform(endpoints, std::back_inserter(ids), IdOf);
        return ids;
    }

    std::shared_ptr<Build> _build;
    std::shared_ptr<Common::ISystemInfoHelper> _systemInfo;
    std::shared_ptr<Common::AudioConfiguration::IAudioEndpointManager> _manager;
    std::shared_ptr<Common::VolaroForMonitors::MonitorTuningLookup> _lookup;
};

} // namespace Orvex::Testing
