/*
 * Checks the thin wrappers around the platform's audio device services, mostly by swapping in a
 * service that throws. A failed lookup of the default device is logged and answered with nothing,
 * while a failed watcher is logged and the exception passed on. The last test uses the simulated
 * machine itself to see how long change notifications last.
 */
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceWatcher.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.Common/Windows/Media/Devices/MediaDevice.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Windows {
namespace {

using DeviceWrapperTest = Testing::MachineFixture;

TEST_F(DeviceWrapperTest, AFailingDefaultDeviceLookupIsLoggedAndAnswersNothing) {
    struct Failing : Platform::IMediaDevices {
        Event<Platform::DefaultAudioDeviceChangedEventArgs>& DefaultAudioRenderDeviceChanged() override {
            return Changed;
        }
        std::string GetAudioRenderSelector() const override { return {}; }
        std::string GetDefaultAudioRenderId(Platform::AudioDeviceRole /*role*/) const override {
            throw Exception("no");
        }

        // The interface hands out a reference, so the event must be a member that lives as long as
        // the service.
        Event<Platform::DefaultAudioDeviceChangedEventArgs> Changed;
    };
    Boot();
    Replace(&Platform::Services::MediaDevices, std::make_shared<Failing>());
    EXPECT_EQ(Media::Devices::MediaDevice().GetDefaultAudioRenderId(Platform::AudioDeviceRole::Default), std::nullopt);
    EXPECT_EQ(Logged("Warning GetDefaultAudioRenderId: Failed to get default audio renderer"), 1);
}

TEST_F(DeviceWrapperTest, AWatcherThatCannotBeMadeIsTrackedAndFails) {
    struct Failing : Platform::IDeviceEnumeration {
        // These two are mocked only because the interface requires them. The behaviour under test
        // lies in CreateWatcher.
        MOCK_METHOD(std::vector<Platform::DeviceRecord>, FindAllAsync,
                    (std::string_view, Platform::DevicePropertyKeys, Platform::DeviceInformationKind), (override));
        MOCK_METHOD(Platform::DeviceRecord, CreateFromIdAsync,
                    (std::string_view, Platform::DevicePropertyKeys, Platform::DeviceInformationKind), (override));
        std::unique_ptr<Platform::IDeviceWatcher> CreateWatcher(std::string_view /*selector*/) override {
            throw UnauthorizedAccessException("no");
        }
    };
    Boot();
    Replace(&Platform::Services::Devices, std::make_shared<Failing>());
    // The constructor must let the original exception type through after logging it, since a
    // watcher without a platform object could not be used.
    EXPECT_THROW(Devices::Enumeration::DeviceWatcher(), UnauthorizedAccessException);
    EXPECT_EQ(Logged("Error .ctor: Failed to set device watcher for AudioRenderSelector System.Devices."), 1);
}

TEST_F(DeviceWrapperTest, AConfigurationTellsOfChangesForAsLongAsItLives) {
    Boot(R"({"endpoints": [{"id": "a"}]})");
    Media::Audio::SpatialAudioDeviceConfigurationFactory factory;
    // Held in a variable because the subscription lasts only as long as this object does.
    auto listening = factory.GetForDeviceId("a");
    int changes = 0;
    listening->ConfigurationChanged().Subscribe([&] { ++changes; });
    // The change is made through a second configuration object for the same device, so the notice
    // has to travel by way of the device and not within one object.
    factory.GetForDeviceId("a")->SetDefaultSpatialAudioFormatAsync(Platform::SpatialAudioFormatSubtype::WindowsSonic);
    listening.reset();
    factory.GetForDeviceId("a")->SetDefaultSpatialAudioFormatAsync(Platform::SpatialAudioFormatSubtype::Off);
    // The first change counts. The second comes after the listener was released, so the count
    // stays at 1 although the format changed twice.
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace Orvex::Common::Windows
