/*
 * Decides on home-theater support by matching displays to the endpoint through the vendor of their
 * adapter. `ProfilesOfMatchingDisplays` collects one EDID profile for each match, and
 * `IsGreskSupported` trusts that profile if it is the sole one. With no match or several, the
 * endpoint's own HDMI check decides.
 */
#include "Orvex.Common/AudioConfiguration/HomeTheaterSupport.h"

#include "Orvex.Common/EDIDReader.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Exception.h"
#include "base/Text.h"
#include "platform/DisplayMonitors.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using KiroProfile = EdidReader::KiroProfile;
using Windows::Devices::Enumeration::IDeviceInformationFactory;

// Splits at each of the separator characters and raises an exception when the id has too few
// pieces, so an id of another shape is not read past its end.
std::string_view PieceOf(std::string_view id, std::string_view separators, std::size_t index) {
    const auto pieces = Split(id, separators);
    if (index >= pieces.size()) {
        throw IndexOutOfRangeException(Format("The id '{}' has no vendor part", id));
    }
    return pieces[index];
}

/// Compares the PCI vendor of \\?\PCI#VEN_10DE&DEV_... with that of HDAUDIO\FUNC_01&VEN_10DE&DEV_...
bool HaveSameVendor(const Platform::DisplayMonitor& monitor, const IAudioEndpoint& endpoint) {
    const auto adapterVendor = PieceOf(monitor.DisplayAdapterDeviceId, "&\\#", 4);
    return adapterVendor == PieceOf(endpoint.HardwareId(), "&\\", 2);
}

std::vector<KiroProfile> ProfilesOfMatchingDisplays(const IAudioEndpoint& endpoint,
                                                    IDeviceInformationFactory& devices) {
    const auto& monitors = *Platform::Current().Displays;
    std::vector<KiroProfile> profiles;
    for (const auto& display : devices.FindAllAsync(monitors.GetDeviceSelector())) {
        const auto monitor = monitors.FromInterfaceIdAsync(display->Id());
        // A display without a monitor object is skipped, and the EDID is read just for those that
        // match.
        if (monitor && HaveSameVendor(*monitor, endpoint)) {
            profiles.push_back(EdidReader::GetKiroProfileAsync(*display));
            Log::Information("Endpoint guid:{}, name {}, has profile {}", endpoint.Guid(), endpoint.Name(),
                             profiles.back());
        }
    }
    return profiles;
}

} // namespace

bool IsGreskSupported(const IAudioEndpoint& endpoint, IDeviceInformationFactory& deviceInformationFactory) {
    try {
        const auto profiles = ProfilesOfMatchingDisplays(endpoint, deviceInformationFactory);
        // A matching display without a profile counts as well, so two displays lead to the
        // fallback even if one of them reports nothing.
        if (profiles.size() == 1) {
            return profiles.front() != KiroProfile::NoKiroProfile && profiles.front() != KiroProfile::KiroProfile1;
        }
        if (profiles.empty()) {
            Log::Debug("Device not matched with it's endpoint {}", endpoint.Name());
        } else {
            Log::Debug("There was more than one matchusing old version of checking HDMI IsPcHdmiEndpoint");
        }
        return endpoint.IsPcHdmiEndpoint();
    } catch (const std::exception& failure) {
        // Ends the whole check: one id that cannot be split gives false, even if an earlier
        // display had matched.
        Log::Debug("During checking KIRO profile exception was caught: {}, returning false", failure.what());
        return false;
    }
}

} // namespace Orvex::Common::AudioConfiguration
