/*
 * Answers whether the active audio endpoint is a PHRTF headset, and shows a toast when such a
 * headset is disconnected. The toast has buttons only while PHRTF is active; they carry logout
 * links with the user's answer. A caller can wait on the signal from ToastWaitHandle, which is
 * completed either by the toast's dismissal or by ReleaseToastWaitHandle. That signal is held by a
 * ToastWait shared between the provider and the toast's handlers.
 */
#include "Orvex.Common/Phrtf/PhrtfProvider.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Notifications/ToastHelper.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/Phrtf/ToastWait.h"
#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common::Phrtf {
namespace {

using Notifications::ToastHelper;

std::string Resource(std::string_view key) {
    return Platform::Current().Resources->GetString(key);
}

std::string LogoutLink(bool isConfirmed) {
    return Format("ol-aurisyn://phrtf/logout/FromToast/{}", isConfirmed);
}

// Takes the localized name if there is one, and otherwise the fixed name from the codec table.
std::string HeadphoneCodecName() {
    constexpr auto CODEC = OrvexCodec::OrvexVolaroForHeadphones;
    return IdentityHelper::GetLocalizedCodecFriendlyName(CODEC).value_or(
        std::string(IdentityHelper::CodecFriendlyNames.At(CODEC)));
}

// The handlers capture the shared wait and not the provider, so they stay valid after the provider
// is gone.
void Follow(Platform::ToastNotification& toast, std::shared_ptr<ToastWait> toastWait) {
    toast.Failed().Subscribe([](std::int32_t errorCode) {
        Log::Debug("PHRTF toast notification failed with ErrorCode: 0x{:08X}", static_cast<std::uint32_t>(errorCode));
    });
    toast.Dismissed().Subscribe([wait = std::move(toastWait)](Platform::ToastDismissalReason reason) {
        // A toast that the application hides has not been answered, so the waiters are left
        // waiting; the other reasons release them.
        if (reason != Platform::ToastDismissalReason::ApplicationHidden) {
            Log::Debug("PHRTF Toast notification is dismissed either on timeout or by user clicking the close button");
            wait->Release();
        }
    });
}

} // namespace

// Both answers come from a single lookup, so the flag describes the very endpoint that is
// returned, even if the active one changes meanwhile.
std::pair<bool, std::shared_ptr<AudioConfiguration::IAudioEndpoint>> PhrtfProvider::IsPhrtfOemDeviceActive() {
    const auto endpoint = _audioEndpointManager->GetActiveAudioEndpointAsync();
    return {_oemDeviceInfoHelper->IsPhrtfOemDevice(endpoint), endpoint};
}

bool PhrtfProvider::IsPhrtfOemActive() {
    return IsPhrtfOemDeviceActive().first;
}

// Unlike IsPhrtfOemActive, this passes no endpoint to the helper and leaves the whole question to
// it.
bool PhrtfProvider::IsPhrftOemConnected() {
    return _oemDeviceInfoHelper->IsPhrtfOemDeviceActive();
}

std::string PhrtfProvider::GetActivePhrtfOemAudioRendererId() {
    const auto [isPhrtfOem, endpoint] = IsPhrtfOemDeviceActive();
    // The endpoint can be null, so it is checked before its id is read. An empty string means that
    // no PHRTF headset is active.
    return isPhrtfOem && endpoint ? endpoint->Id() : "";
}

std::shared_ptr<const Signal> PhrtfProvider::ToastWaitHandle() {
    return _toastWait->Handle();
}

void PhrtfProvider::ReleaseToastWaitHandle() {
    _toastWait->Release();
}

ToastHelper::Toast PhrtfProvider::DisconnectOemHeadset(std::string_view /*endpointId*/,
                                                       const OemPeripheralDevices::OemDeviceModel& deviceModel) {
    Log::Debug("Initializing Toast Notification for Disconnecting PHRTF OEM headset");
    // Reads the configuration file on each call, so the choice of toast follows the state on disk
    // at this moment.
    if (!IsPhrtfActive()) {
        return _displayToastNotification("PhrtfToastUnplugged", deviceModel.DisplayName(), {});
    }
    return _displayToastNotification(
        "PhrtfToastUnpluggedLoggedin", deviceModel.DisplayName(),
        {{Resource("Toast/Ok"), LogoutLink(true)}, {Resource("Toast/Cancel"), LogoutLink(false)}});
}

// The result is null for a toast without buttons, and also when building or showing the toast
// throws. Failures are logged and not passed on, so callers must check the pointer.
ToastHelper::Toast PhrtfProvider::_displayToastNotification(std::string_view toastMessageKey,
                                                            std::string_view hpModelName,
                                                            const ToastHelper::Buttons& buttons) {
    ToastHelper::Toast toast;
    try {
        // The placeholder stands for the headset's model in the title, but for the codec's name in
        // the text.
        const auto title = ReplaceAll(Resource("PhrtfToastTitle"), "{0}", hpModelName);
        const auto text = ReplaceAll(Resource(toastMessageKey), "{0}", HeadphoneCodecName());
        if (buttons.empty()) {
            ToastHelper::PopToast(title, text);
        } else {
            toast = ToastHelper::PopToastWithButtons(title, {text}, buttons);
            // Only a toast with buttons is followed, so dismissing a plain one does not complete
            // the signal.
            Follow(*toast, _toastWait);
        }
        Log::Debug("PHRTF Toast Notification for {} displayed successfully.", toastMessageKey);
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to display PHRTF Toast notification for {}", toastMessageKey);
    }
    return toast;
}

} // namespace Orvex::Common::Phrtf
