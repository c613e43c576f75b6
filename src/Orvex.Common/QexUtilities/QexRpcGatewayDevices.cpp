// The driver's view of the hardware: endpoints, peripherals and the posture of the device.

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/PropertyText.h"
#include "Orvex.Common/QexUtilities/QexRpcGateway.h"

#include <algorithm>

namespace Orvex::Common::QexUtilities {
namespace {

using Platform::EndpointFormFactor;
using Platform::IOrvexQEX;

/// What the driver tells of the active endpoint.
struct EndpointProperties {
    // An absent value stays std::nullopt, and comparing that with a literal in IsHeadphones gives
    // false instead of throwing.
    std::optional<std::string> FormFactor;
    std::optional<std::vector<std::optional<std::string>>> HardwareID;
    bool QexApoRegistered = false;

    // Pairs each text key with the member it belongs to, so a member added above needs an entry
    // here too.
    static constexpr auto FIELDS = std::tuple{
        Field{"FormFactor", &EndpointProperties::FormFactor},
        Field{"HardwareID", &EndpointProperties::HardwareID},
        Field{"QexApoRegistered", &EndpointProperties::QexApoRegistered},
    };

    /// A USB or Bluetooth device that the driver does not process is taken for headphones, whatever it calls itself.
    bool IsHeadphones() const {
        // Only the first hardware ID counts. A missing list, an empty list and a null first entry
        // all end as an empty string, which matches neither prefix below. Upper-casing makes the
        // prefix test ignore case, so an ID starting with "usb" is external too.
        const auto hardwareId = HardwareID && !HardwareID->empty() ? ToUpper(HardwareID->front().value_or("")) : "";
        const bool isExternal = hardwareId.starts_with("USB") || hardwareId.starts_with("BT");
        // The form factor is compared exactly, with case. With FormFactor "speaker" and a first ID
        // starting "BT", the result is true while QexApoRegistered is false, and false once it is
        // true.
        return FormFactor == "headphone" || (isExternal && !QexApoRegistered);
    }
};

// Headsets count as headphones here, so callers need not test for both values.
bool IsWornOnHead(EndpointFormFactor formFactor) {
    return formFactor == EndpointFormFactor::Headphones || formFactor == EndpointFormFactor::Headset;
}

// Asks the driver for one property at a time and catches nothing, so a failure in any of them
// reaches _createQexEndpoints and this endpoint is not added.
QexEndpoint ReadEndpoint(IOrvexQEX& client, const std::string& guid, std::span<const std::string> mirroringDevices) {
    const auto property = [&](std::string_view key) { return client.GetPropertyEx(key, guid); };
    QexEndpoint endpoint{
        .FriendlyName = property("device_friendly_name"), .DeviceId = property("device_id"), .Guid = guid};
    endpoint.IsDefaultEndpoint = PropertyText::IsTrue(property("is_default_endpoint"));
    endpoint.IsQexEndpoint = PropertyText::IsTrue(property("is_qex_endpoint"));
    endpoint.FormFactor = EndpointFormFactor{PropertyText::ToInteger<std::uint32_t>(property("form_factor"))};
    endpoint.ChannelCount = PropertyText::ToInteger<std::int32_t>(property("audio_channel_count"));
    // The guid may be spelled in a different case in the mirroring list, hence the comparison that
    // ignores case.
    endpoint.IsAudioMirroringEndpoint =
        std::ranges::any_of(mirroringDevices, [&](std::string_view device) { return EqualsIgnoreCase(device, guid); });
    return endpoint;
}

/// "laptop_flipped" becomes "LaptopFlipped".
std::string ToPascalCase(std::string_view name) {
    std::string result;
    // Dropping empty pieces is what makes word.front() valid: "_laptop__flipped" also becomes
    // "LaptopFlipped".
    for (const auto word : Split(name, "_", EmptyPieces::Drop)) {
        result.append(1, ToUpper(word.front())).append(word.substr(1));
    }
    return result;
}

} // namespace

// A failure part way keeps what was read so far: if the third of four guids fails, the first two
// endpoints are returned and the fourth is not tried.
std::vector<QexEndpoint> QexRpcGateway::_createQexEndpoints() const {
    std::vector<QexEndpoint> endpoints;
    try {
        // The raw string holds four characters: the double quote, both square brackets and the
        // comma.
        const auto guids = PropertyText::ToList(_client->GetProperty("all_endpoint_guid"), R"("[],)");
        // Read once before the loop, since every endpoint is compared with the same list.
        const auto mirroringDevices = PropertyText::ToList(
            _getRpcProperty<std::string>([&] { return _client->GetProperty("available_audio_mirroring_devices"); }, "",
                                         Definitions::QEX_RPC_2_9_0_CUT_OFF_VERSION));
        for (const auto& guid : guids) {
            endpoints.push_back(ReadEndpoint(*_client, guid, mirroringDevices));
        }
    } catch (const std::exception& failure) {
        _logRpcException("RPC failure while getting all QEX endpoints", failure, TrackAs::Event);
    }
    return endpoints;
}

// Needs one speaker endpoint and one worn on the head, both flagged IsQexEndpoint. They may come
// in any order, so the flags are gathered over the whole list; two speaker endpoints alone give
// false.
bool QexRpcGateway::HasDualEndpoint() const {
    bool hasSpeakers = false;
    bool hasHeadphones = false;
    for (const auto& endpoint : Endpoints()) {
        hasSpeakers |= endpoint.IsQexEndpoint && endpoint.FormFactor == EndpointFormFactor::Speakers;
        hasHeadphones |= endpoint.IsQexEndpoint && IsWornOnHead(endpoint.FormFactor);
    }
    return hasSpeakers && hasHeadphones;
}

// A null endpoint or one without a guid is answered with false before the driver is asked. The
// default handed on for the driver call is true, so the two cases must stay apart.
bool QexRpcGateway::IsQexProcessingSupported(const AudioConfiguration::IAudioEndpoint* endpoint) const {
    if (!endpoint || !endpoint->Guid()) {
        return false;
    }
    return _getRpcProperty([&] { return _client->IsQexEndpoint(*endpoint->Guid()); }, true,
                           Definitions::QEX_RPC_2_6_2_CUT_OFF_VERSION);
}

bool QexRpcGateway::IsTunedExternalDevice(std::string_view guid) const {
    const bool isTuned = _getRpcProperty(
        [&] { return PropertyText::ToBoolean(_client->GetPropertyEx("is_tuned_external_device", guid)); }, false,
        Definitions::QEX_RPC_3_6_4_CUT_OFF_VERSION);
    Log::Debug("IsTunedExternalDevice {}", isTuned);
    return isTuned;
}

// An empty result from the JSON route leads to the older search through the endpoint list. The
// JSON route yields only Headphones or Speakers, while the older one can also return Headset,
// which IsWornOnHead accepts.
bool QexRpcGateway::IsHeadphonePlugin() const {
    const auto formFactor = _getRpcProperty<std::optional<EndpointFormFactor>>(
        [&] { return _getActiveEndpointFormFactor(); }, std::nullopt, Definitions::QEX_RPC_2_7_0_CUT_OFF_VERSION);
    return IsWornOnHead(formFactor ? *formFactor : _getActiveEndpointFormFactorOld());
}

// Turns the driver's JSON into Headphones or Speakers and remembers the last text with its
// verdict, so unchanged properties are not parsed again. An empty result means that this route
// gave no answer, not that the endpoint is a speaker.
std::optional<EndpointFormFactor> QexRpcGateway::_getActiveEndpointFormFactor() const {
    const auto json = _getRpcProperty<std::string>([&] { return _client->GetProperty("endpoint_properties"); }, "",
                                                   Definitions::QEX_RPC_2_7_0_CUT_OFF_VERSION);
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        const auto isHeadphones = [&] {
            {
                // The inner braces release the mutex before parsing. Holding it on would make the
                // second lock_guard below lock the same mutex twice in one thread.
                const std::lock_guard lock(_endpointPropertiesMutex);
                if (_lastEndpointProperties && _lastEndpointProperties->first == json) {
                    return _lastEndpointProperties->second;
                }
            }
            // Parsed without the lock, so two threads may both parse the same text; they reach the
            // same verdict and the later one merely replaces the entry. If parsing throws, the
            // remembered entry stays as it was.
            const bool isWornOnHead = DeserializeJson<EndpointProperties>(json).IsHeadphones();
            const std::lock_guard lock(_endpointPropertiesMutex);
            _lastEndpointProperties.emplace(json, isWornOnHead);
            return isWornOnHead;
        }();
        return isHeadphones ? EndpointFormFactor::Headphones : EndpointFormFactor::Speakers;
    } catch (const std::exception& failure) {
        _qexExceptionHelper->LogComException(failure);
        return std::nullopt;
    }
}

// Walks the driver's list until it meets the default endpoint. A failing index is logged and
// skipped: if index 0 throws and index 1 is the default, the form factor of index 1 is returned.
// With no endpoints or no default among them, the answer is Speakers.
EndpointFormFactor QexRpcGateway::_getActiveEndpointFormFactorOld() const {
    const auto count = _getRpcProperty([&] { return _client->EndpointCount(); }, 0, {}, CallSite().As("EndpointCount"));
    for (std::int32_t index = 0; index < count; ++index) {
        try {
            if (const auto data = _client->GetEndpointData(index); data.IsDefault) {
                return data.FormFactor;
            }
        } catch (const std::exception& failure) {
            _logRpcException("RPC failure while calling COrvexQEX.GetEndpointData", failure, TrackAs::Event);
        }
    }
    return EndpointFormFactor::Speakers;
}

AudioDirectorMode QexRpcGateway::AudioDirectorMode() const {
    // The combined device is tested first, so Redirected wins when the driver reports both words
    // as true.
    if (_getBoolWord("as_combined_device", Definitions::QEX_RPC_3_3_0_CUT_OFF_VERSION)) {
        return AudioDirectorMode::Redirected;
    }
    if (_getBoolWord("as_separated_device", Definitions::QEX_RPC_3_2_0_CUT_OFF_VERSION)) {
        return AudioDirectorMode::MultiStream;
    }
    return AudioDirectorMode::Undefined;
}

// The default of 0 cannot be told apart from a real volume of 0.
std::int32_t QexRpcGateway::GetEndpointVolume(std::string_view endpointGuid) const {
    return _getRpcProperty(
        [&] { return PropertyText::ToInteger<std::int32_t>(_client->GetPropertyEx("master_volume", endpointGuid)); }, 0,
        Definitions::QEX_RPC_2_9_0_CUT_OFF_VERSION);
}

void QexRpcGateway::SetEndpointVolume(std::string_view endpointGuid, std::int32_t volume) {
    // The number is sent as decimal text, 35 as "35", and is not clamped here.
    _setRpcProperty("SetEndpointVolume",
                    [&] { _client->SetPropertyEx("master_volume", endpointGuid, std::to_string(volume)); });
}

void QexRpcGateway::SetDefaultEndpoint(const QexEndpoint& endpoint) {
    // Only the guid travels to the driver; the other fields of the endpoint are ignored.
    _setRpcProperty("SetDefaultEndpoint", [&] { _client->SetProperty("default_endpoint", endpoint.Guid); });
}

AudioMirroring QexRpcGateway::AudioMirroring() const {
    // Inside this class a plain AudioMirroring() would call this method again, so the default
    // value names the type through its namespace. Before "::" the lookup skips functions, which is
    // why AudioMirroring::CreateAudioMirroring needs no such prefix.
    return _getRpcProperty([&] { return AudioMirroring::CreateAudioMirroring(*_client); },
                           QexUtilities::AudioMirroring(), Definitions::QEX_RPC_2_9_0_CUT_OFF_VERSION);
}

void QexRpcGateway::SetAudioMirroring(const QexUtilities::AudioMirroring& mirroring) {
    _setRpcProperty("AudioMirroring", [&] { AudioMirroring::ApplyAudioMirroring(*_client, mirroring); });
}

// Each entry's Index equals its position, because the loop stops at the first failure instead of
// skipping an entry. CurrentPeripheral relies on this when it uses the driver's index as a
// position. A failure returns the entries read before it.
std::vector<QexPeripheralInfo> QexRpcGateway::Peripherals() const {
    std::vector<QexPeripheralInfo> peripherals;
    try {
        for (std::int32_t index = 0, count = _client->PeripheralCount(); index < count; ++index) {
            auto data = _client->GetPeripheralData(index);
            peripherals.push_back({index, std::move(data.Brand), std::move(data.Model)});
        }
    } catch (const std::exception& failure) {
        _logRpcException("RPC failure while getting QEX peripherals", failure, TrackAs::Event);
    }
    return peripherals;
}

std::optional<QexPeripheralInfo> QexRpcGateway::CurrentPeripheral() const {
    const auto read = [&] {
        const auto index = _client->GetSelectedPeripheral(IOrvexQEX::ACTIVE_ENDPOINT);
        const auto peripherals = Peripherals();
        // With two peripherals listed, 0 and 1 pass while -1 and 2 throw. A list cut short by a
        // failure in Peripherals can also put a selected index out of range. std::ssize keeps the
        // comparison signed.
        if (index < 0 || index >= std::ssize(peripherals)) {
            throw ArgumentOutOfRangeException(Format("The driver lists no peripheral {}", index));
        }
        return peripherals[index];
    };
    // The range check runs inside the callable, so its exception takes the same path through
    // _getRpcProperty as a failing driver call.
    return _getRpcProperty<std::optional<QexPeripheralInfo>>(read, std::nullopt);
}

void QexRpcGateway::SetCurrentPeripheral(const QexPeripheralInfo& peripheral) {
    // Only Index is sent, so the value must come from a listing that still matches the driver's
    // order.
    _setRpcProperty("CurrentPeripheral",
                    [&] { _client->SelectPeripheral(IOrvexQEX::ACTIVE_ENDPOINT, peripheral.Index); });
}

// Builds the table that DeviceModeData searches. Names without a matching DeviceMode are skipped,
// but nothing is caught here, so a driver failure or a repeated mode ends the whole reading with
// an exception.
QexRpcGateway::DeviceModeTable QexRpcGateway::_readDeviceModes(IOrvexQEX& client) {
    DeviceModeTable table;
    for (std::int32_t index = 0; index < client.DeviceModeCount(); ++index) {
        const auto mode = ParseEnum<DeviceMode>(ToPascalCase(client.GetDeviceModeName(index)));
        if (!mode) {
            continue;
        }
        const auto icon = client.GetDeviceModeIcon(index);
        // try_emplace leaves an existing entry alone and reports false, which exposes two names
        // that map to one mode, such as "laptop_flipped" and "laptop__flipped".
        if (!table.try_emplace(*mode, QexUtilities::DeviceModeData{!icon.empty(), *mode, icon}).second) {
            throw ArgumentException(Format("The driver lists the device mode {} twice", *mode));
        }
    }
    return table;
}

DeviceModeData QexRpcGateway::DeviceModeData() const {
    try {
        const auto mode = _client->DeviceMode();
        // Zero and negative numbers mean no mode to look up and give the empty value without an
        // error being logged.
        if (mode <= 0) {
            return {};
        }
        // The table is keyed by modes parsed from names, while this number is cast directly, so
        // the values of DeviceMode must agree with the driver's numbers.
        const auto entry = _allDeviceModeData.find(static_cast<DeviceMode>(mode));
        if (entry == _allDeviceModeData.end()) {
            // Caught by the handler below, so an unlisted mode is logged and the caller gets the
            // empty value.
            throw KeyNotFoundException(Format("The driver lists no device mode {}", mode));
        }
        if (!entry->second.DeviceModeIcon.empty()) {
            return entry->second;
        }
        Track::Debug("Qex RPC server support Device Mode, but the device mode icon loaded is empty.");
    } catch (const std::exception& failure) {
        _logRpcException("RPC exception while getting QexRpcGateway.DeviceModeData", failure, TrackAs::Event);
    }
    return {};
}

} // namespace Orvex::Common::QexUtilities
