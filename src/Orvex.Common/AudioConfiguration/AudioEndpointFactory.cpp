/*
 * Turns an interface id into an endpoint object from two device records, the renderer's own and
 * that of the device instance it names. The platform and the hardware id then decide which
 * endpoint class is built. GetAudioEndpointAsync tries a small cache first and answers failures
 * with null, while Build goes past the cache and raises DeviceNotFoundException. Both lead to
 * _getAudioEndpoint, which does the reading. A generation count shared by Forget and _buildAndKeep
 * keeps records that were read before a Forget from being cached after it.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpointFactory.h"

#include "Orvex.Common/AudioConfiguration/DeviceNotFoundException.h"
#include "Orvex.Common/AudioConfiguration/HomeTheaterSupport.h"
#include "Orvex.Common/AudioConfiguration/UsbBtAudioEndpoint.h"
#include "Orvex.Common/AudioConfiguration/XboxAudioEndpoint.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "base/Text.h"

#include <re2/re2.h>

#include <bit>

namespace Orvex::Common::AudioConfiguration {
namespace {

namespace Key = Platform::DevicePropertyKey;
using Platform::DeviceInformationKind;
using Windows::Devices::Enumeration::IDeviceInformation;

// _isPcDevicePresent rejects hardware ids that begin with this. IdentityOf puts those ids in upper
// case, so the prefix has to stay in upper case too.
constexpr std::string_view ROOT_DEVICE = R"(HTREE\ROOT)";

// The braces lie inside the capture, so the text taken keeps them, as in
// {0A1B2C3D-0000-1111-2222-0123456789AB}.
const LazyRE2 BRACED_GUID{R"((?i)(\{[A-F0-9]{8}(?:-[A-F0-9]{4}){3}-[A-F0-9]{12}\}))"};

/// Absent for a null value. A key that is missing, or a value of another type, is tracked as well.
template <class T>
std::optional<T> TryGetProperty(const IDeviceInformation& information, std::string_view key) {
    if (const auto* const value = information.FindProperty<T>(key)) {
        return *value;
    }
    const auto track = [&](const std::exception& failure) {
        Track::Warning(failure, "Failed to get audio endpoint property: {}", key);
    };
    if (const auto found = information.Properties().find(key); found == information.Properties().end()) {
        track(KeyNotFoundException("The device record has no such property"));
    } else if (!std::holds_alternative<std::monostate>(found->second)) {
        // A null value is held as monostate and passes without a report; another type points to a
        // key that is read wrongly.
        track(InvalidCastException("The property is of another type"));
    }
    return std::nullopt;
}

// Missing, null and mistyped values all become empty text, so callers need to test for that alone.
std::string TextProperty(const IDeviceInformation& information, std::string_view key) {
    return TryGetProperty<std::string>(information, key).value_or("");
}

// A record that does not say counts as not present.
bool IsPresent(const IDeviceInformation& device) {
    return TryGetProperty<bool>(device, Key::Present).value_or(false);
}

// The property wins; the first braced GUID in the instance id is the fallback. Without a match RE2
// leaves the text untouched, so the result is empty.
std::string GuidOf(const IDeviceInformation& renderer, const std::string& instanceId) {
    auto guid = TextProperty(renderer, Key::AudioEndpointGuid);
    if (guid.empty()) {
        RE2::PartialMatch(instanceId, *BRACED_GUID, &guid);
    }
    return guid;
}

AudioEndpointIdentity IdentityOf(std::string_view endpointId, const IDeviceInformation& renderer,
                                 const IDeviceInformation& device, const std::string& instanceId) {
    const auto containerId = TryGetProperty<Guid>(device, Key::ContainerId);
    // One bit stands for each speaker, and the channel count is the number of bits set: a mask of
    // 0x3 gives 2 channels, 0x3F gives 6, and no mask gives 0.
    const auto speakerMask = TryGetProperty<std::uint32_t>(renderer, Key::AudioEndpointPhysicalSpeakers);
    const auto formFactor = TryGetProperty<std::uint32_t>(renderer, Key::AudioEndpointFormFactor);
    return {
        .Name = renderer.Name(),
        .Id = std::string(endpointId),
        .Guid = GuidOf(renderer, instanceId),
        .HardwareId = ToUpper(TextProperty(device, Key::Parent)),
        .FormFactor = formFactor ? EndpointFormFactor{*formFactor} : EndpointFormFactor::UnknownFormFactor,
        .ChannelCount = static_cast<std::uint32_t>(std::popcount(speakerMask.value_or(0))),
        .ContainerId = Require(containerId, "The endpoint's container id"),
    };
}

/// What follows the prefix in the first piece that has it.
std::string_view ValueAfter(std::string_view prefix, const std::vector<std::string_view>& pieces) {
    const auto found = std::ranges::find_if(pieces, [&](std::string_view piece) { return piece.starts_with(prefix); });
    return found == pieces.end() ? std::string_view() : found->substr(prefix.size());
}

// Hardware ids carry the vendor in two forms. USB\VID_1234&PID_5678 is cut at both separators into
// USB, VID_1234 and PID_5678, giving 1234. A Bluetooth id has a piece such as VID&00011234 between
// underscores, giving 00011234, so each form needs its own constant.
bool IsSurfacePeripheralEndpoint(std::string_view hardwareId) {
    if (hardwareId.starts_with("USB")) {
        return ValueAfter("VID_", Split(hardwareId, "&\\")) == Definitions::SURFACE_USB_HEADPHONE_VENDOR_ID;
    }
    return hardwareId.starts_with("BTHENUM") &&
           ValueAfter("VID&", Split(hardwareId, "_")) == Definitions::SURFACE_BLUETOOTH_HEADPHONE_VENDOR_ID;
}

// The short BT prefix covers BTHENUM and the other Bluetooth enumerators as well. Surface
// peripherals also pass this test.
bool IsUsbBtEndpoint(std::string_view hardwareId) {
    return hardwareId.starts_with("USB") || hardwareId.starts_with("BT");
}

/// Tracks an id that names nothing.
bool IsUsableId(std::optional<std::string_view> endpointId, CallSite site = {}) {
    if (endpointId && !endpointId->empty()) {
        return true;
    }
    Track::Warning({site, Track::Params("ID", endpointId ? "empty" : "null")}, "Could not get audio endpoint");
    return false;
}

} // namespace

AudioEndpointFactory::AudioEndpointFactory(
    std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> deviceInformationFactory,
    std::shared_ptr<AudioEndpoint::ConfigurationFactory> spatialAudioDeviceConfigurationFactory)
    : _systemInfoHelper(std::move(systemInfoHelper)),
      _deviceInformationFactory(std::move(deviceInformationFactory)),
      _spatialAudioDeviceConfigurationFactory(std::move(spatialAudioDeviceConfigurationFactory)) {}

// Returns the endpoint itself, so despite its name the caller waits for the platform's answers.
std::shared_ptr<IAudioEndpoint>
AudioEndpointFactory::GetAudioEndpointAsync(std::optional<std::string_view> endpointId) {
    Log::Debug("Getting audio endpoint {}", endpointId);
    if (!IsUsableId(endpointId)) {
        return nullptr;
    }
    // A hit is returned as it was built, without asking again whether the device is present;
    // Forget is what makes such an entry go.
    if (auto cached = _endpointCache.Get(*endpointId)) {
        Log::Debug("Audio endpoint taken from cache {}, {} of {}, {}", cached->Name(), cached->Id(),
                   cached->FriendlyName(), cached->HardwareId());
        return cached;
    }

    const auto report = [&](const Track::Writer& track, const std::exception& failure) {
        track({failure, Track::Params("EndpointID", std::string(*endpointId))}, "Failed to retrieve audio endpoint: {}",
              failure.what());
    };
    try {
        return _buildAndKeep(*endpointId);
    } catch (const DeviceNotFoundException& failure) {
        // A device that cannot be found is logged each time but tracked only when
        // ShouldTrackDeviceNotFound agrees, and then without a second log line.
        Log::Warning("Failed to retrieve audio endpoint: {}", failure.what());
        if (ShouldTrackDeviceNotFound()) {
            report(Track::NoLog, failure);
        }
    } catch (const std::exception& failure) {
        // Build has already turned its own failures into DeviceNotFoundException, so this handles
        // what fails around it, such as keeping the endpoint.
        report(Track::Warning, failure);
    }
    return nullptr;
}

// Gives callers one exception type to catch, with the first failure's message and the failure
// itself attached.
std::shared_ptr<IAudioEndpoint> AudioEndpointFactory::Build(std::string_view endpointId) const {
    try {
        return _getAudioEndpoint(endpointId);
    } catch (const std::exception& failure) {
        throw DeviceNotFoundException(failure.what(), std::current_exception());
    }
}

std::shared_ptr<IAudioEndpoint> AudioEndpointFactory::BuildOptical() const {
    return std::make_shared<XboxOpticalAudioEndpoint>(_spatialAudioDeviceConfigurationFactory, _systemInfoHelper);
}

// Counting and removing under one lock leaves a running build two outcomes: it stored its endpoint
// earlier and the entry is removed here, or it finds the count changed and stores nothing.
void AudioEndpointFactory::Forget(std::string_view endpointId) {
    const std::lock_guard lock(_generationMutex);
    ++_generation;
    _endpointCache.Remove(endpointId);
}

std::shared_ptr<IAudioEndpoint> AudioEndpointFactory::_buildAndKeep(std::string_view endpointId) {
    // Has to be read before the platform is asked. If it is 4 here and a Forget makes it 5 during
    // the build, the endpoint is still returned but not cached.
    const auto generation = _generation.load();
    auto endpoint = Build(endpointId);
    if (!endpoint) {
        Log::Debug("Could not retrieve audio endpoint: {}", endpointId);
        return nullptr;
    }
    // The lock spans the comparison and the insertion, so no Forget can slip between them. The
    // count is shared by all ids, so forgetting one also keeps a running build of another out, at
    // the cost of a later rebuild.
    if (const std::lock_guard lock(_generationMutex); generation == _generation) {
        _endpointCache.TryAdd(endpoint->Id(), endpoint);
    }
    Log::Debug("Audio endpoint taken: {}, {} of {}, {}", endpoint->Name(), endpoint->Id(), endpoint->FriendlyName(),
               endpoint->HardwareId());
    return endpoint;
}

// Null means an unusable id or, on a PC, a device that is not present; a record that cannot be
// found raises instead.
std::shared_ptr<IAudioEndpoint> AudioEndpointFactory::_getAudioEndpoint(std::string_view endpointId) const {
    if (!IsUsableId(endpointId)) {
        return nullptr;
    }
    // The optical output is built without device records, so its id must be caught before the
    // queries.
    if (endpointId == XboxOpticalAudioEndpoint::XBOX_OPTICAL_AUDIO_ENDPOINT_ID) {
        return BuildOptical();
    }

    // Properties beyond the basic ones have to be asked for by key, so whatever IdentityOf reads
    // must be listed in one of these two queries.
    const auto renderer = _deviceInformationFactory->CreateFromIdAsync(
        endpointId, {Key::DeviceInstanceId, Key::AudioEndpointFormFactor, Key::AudioEndpointPhysicalSpeakers,
                     Key::AudioEndpointGuid});
    if (!renderer) {
        throw DeviceNotFoundException("AudioRendererInfo");
    }
    const auto instanceId = TextProperty(*renderer, Key::DeviceInstanceId);
    const auto device = _deviceInformationFactory->CreateFromIdAsync(
        instanceId, {Key::Parent, Key::Present, Key::ContainerId}, DeviceInformationKind::Device);
    if (!device) {
        throw DeviceNotFoundException("AudioEndpoint");
    }

    // Comes before the presence test, which needs the hardware id in upper case.
    auto identity = IdentityOf(endpointId, *renderer, *device, instanceId);
    // Presence is tested on PCs only.
    if (_systemInfoHelper->IsXbox()) {
        return _make<XboxAudioEndpoint>(std::move(identity));
    }
    return _isPcDevicePresent(*device, identity.HardwareId) ? _buildPcEndpoint(std::move(identity)) : nullptr;
}

std::shared_ptr<IAudioEndpoint> AudioEndpointFactory::_buildPcEndpoint(AudioEndpointIdentity identity) const {
    // Must come before the USB and Bluetooth test, which would match these ids too and choose the
    // general class.
    if (IsSurfacePeripheralEndpoint(identity.HardwareId)) {
        return _make<SurfacePeripheralAudioEndpoint>(std::move(identity));
    }
    if (IsUsbBtEndpoint(identity.HardwareId)) {
        return _make<UsbBtAudioEndpoint>(std::move(identity));
    }
    auto endpoint = _make<AudioEndpoint>(std::move(identity));
    // The check takes a finished endpoint, so the flag is set after construction.
    endpoint->SetIsGreskSupported(IsGreskSupported(*endpoint, *_deviceInformationFactory));
    return endpoint;
}

bool AudioEndpointFactory::_isPcDevicePresent(const IDeviceInformation& device, const std::string& hardwareId) const {
    if (hardwareId.empty() || hardwareId.starts_with(ROOT_DEVICE)) {
        Log::Warning("Audio endpoint({})'s parent key is '{}', the endpoint is invalid", device.Id(), hardwareId);
        return false;
    }
    // For USB and Bluetooth the endpoint's own device record tells whether it is connected; for
    // the rest the parent's record decides.
    if (IsUsbBtEndpoint(hardwareId)) {
        const bool isPresent = IsPresent(device);
        if (!isPresent) {
            Log::Debug("Audio endpoint({}) is not present, the endpoint is not connected or driver is invalid",
                       device.Id());
        }
        return isPresent;
    }
    // The hardware id is the parent's instance id, so it can be looked up as a device.
    const auto parent =
        _deviceInformationFactory->CreateFromIdAsync(hardwareId, {Key::Present}, DeviceInformationKind::Device);
    const bool isPresent = parent && IsPresent(*parent);
    if (!isPresent) {
        Log::Debug("Audio device({}) is not present, the device is not connected or driver is invalid", hardwareId);
    }
    return isPresent;
}

} // namespace Orvex::Common::AudioConfiguration
