/*
 * Shared setup for tests that need the partner device services on a described machine. It builds
 * the machine's JSON from USB ids, starts the machine, and then registers the endpoint manager,
 * model factory, device table and helper. The accessors resolve these services by interface, so
 * they work only after StartWithPeripherals.
 */
#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpointManager.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceInfoHelper.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceModelFactory.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceWhitelist.h"
#include "support/SystemInfoFixture.h"

namespace Orvex::Common::OemPeripheralDevices {

class PeripheralFixture : public Testing::SystemInfoFixture {
protected:
    /// A PC with an endpoint for each text, which is both its id and its USB ids. The first is the default.
    static std::string PcWith(std::initializer_list<std::string_view> usbIds) {
        std::string endpoints;
        for (const auto id : usbIds) {
            // Doubled braces are literal braces to Format, and every endpoint but the first gets a
            // comma in front. The JSON reader turns each pair of backslashes into one, giving
            // USB\VID_3285&PID_0A96\1.
            endpoints += Format(R"({0}{{"id": "{1}", "hardwareId": "USB\\{1}\\1", "formFactor": "Headset"}})",
                                endpoints.empty() ? "" : ",", id);
        }
        // The list must not be empty, because its first id is read here.
        return Format(R"({{"endpoints": [{}], "defaultEndpoint": "{}"}})", endpoints, *usbIds.begin());
    }

    void StartWithPeripherals(std::string_view machineJson = "{}") {
        Start(machineJson);
        DependencyManager::Instance().RegisterFactory<AudioConfiguration::IAudioEndpointManager>([] {
            return std::make_shared<AudioConfiguration::AudioEndpointManager>(
                DependencyManager::Resolve<ISystemInfoHelper>());
        });
        DependencyManager::Register<IOemDeviceModelFactory, OemDeviceModelFactory>();
        DependencyManager::Register<IOemDeviceWhitelist, OemDeviceWhitelist>();
        DependencyManager::Register<IOemDeviceInfoHelper, OemDeviceInfoHelper>();
    }

    // The reference is kept after the resolved pointer is gone, so it relies on the dependency
    // manager holding on to the instance.
    static IOemDeviceWhitelist& Table() { return *DependencyManager::Resolve<IOemDeviceWhitelist>(); }
    static IOemDeviceInfoHelper& Peripherals() { return *DependencyManager::Resolve<IOemDeviceInfoHelper>(); }
};

} // namespace Orvex::Common::OemPeripheralDevices
