#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/IJuvConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/QexUtilities/IQexVolaroRpcGateway.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"
#include "support/MachineFixture.h"

#include <gmock/gmock.h>

namespace Orvex::Common::AudioConfiguration {

/// The few things in which the machines of these tests differ, each as it stands in machine.json.
struct Rig {
    static constexpr std::string_view SPEAKERS = R"({"id": "speakers", "qex": true})";
    static constexpr std::string_view MONITOR = R"({"id": "monitor", "formFactor": "DigitalAudioDisplayDevice"})";
    /// A partner's, with support for a personalised HRTF.
    static constexpr std::string_view HEADSET =
        R"({"id": "headset", "formFactor": "Headset", "hardwareId": "USB\\VID_3285&PID_0A96&MI_00\\7&1"})";
    static constexpr std::string_view CONSOLE = R"("family": "Windows.Xbox")";
    static constexpr std::string_view RETAIL = "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha";

    /// Absent without a driver.
    std::optional<std::string> Qex;
    std::string_view Endpoints = SPEAKERS;
    std::string_view System;
    /// The position of the default endpoint.
    std::size_t Default = 0;
    std::string_view Package = Host::DEFAULT_PACKAGE_FAMILY_NAME;

    std::string ToJson() const {
        constexpr std::string_view DISPLAY =
            R"({"id": "panel", "endpoint": "monitor", "hardwareIds": ["MONITOR\\AUR2701"]})";
        const auto endpoints = DeserializeJson<std::vector<Host::EndpointDescription>>(Format("[{}]", Endpoints));
        return Format(R"({{"system": {{{}}}, {} "endpoints": [{}], "displays": [{}] {}}})", System,
                      Qex ? Format(R"("qex": {{{}}},)", *Qex) : "", Endpoints,
                      Endpoints.find(MONITOR) != std::string_view::npos ? DISPLAY : "",
                      endpoints.empty() ? "" : Format(R"(, "defaultEndpoint": "{}")", endpoints.at(Default).Id));
    }
};

/// The whole container, as it is in the middle of a request.
class ProfileFixture : public Testing::MachineFixture {
protected:
    void Start(const Rig& rig = {}) {
        Boot(rig.ToJson(), rig.Package);
        ReplaceServices();
        SpatialCodecs::BackgroundTasksDependencyRegister::TryRegisterDependencies(
            DependencyManager::Instance().Creator());
        _driver = std::dynamic_pointer_cast<QexUtilities::IQexVolaroRpcGateway>(
            DependencyManager::Resolve<QexUtilities::IQexGateway>());
        ASSERT_EQ(_driver && _driver->Start(), rig.Qex.has_value());
    }

    virtual void ReplaceServices() {}

    template <class Service>
    static Service& The() {
        return *DependencyManager::Resolve<Service>();
    }

    static IProfileManager& Profiles() { return The<IProfileManager>(); }
    static Storage::ILocalAppStorage& Settings() { return The<Storage::ILocalAppStorage>(); }
    QexUtilities::IQexVolaroRpcGateway& Driver() const { return Require(_driver, "The driver"); }

    static ProfileParameters Profile(std::string_view json) { return DeserializeJson<ProfileParameters>(json); }

    /// From now on no setting can be stored.
    void BreakSettings() const {
        std::filesystem::remove_all(LocalCache());
        std::filesystem::create_symlink("/dev/null", LocalCache());
    }

private:
    std::shared_ptr<QexUtilities::IQexVolaroRpcGateway> _driver;
};

/// A fixture for a table of cases that each have a `Name`.
template <class Fixture, class Case>
class Table : public Fixture, public testing::WithParamInterface<Case> {
public:
    static std::string NameOf(const testing::TestParamInfo<Case>& info) { return info.param.Name; }
};

} // namespace Orvex::Common::AudioConfiguration
