/*
 * Carries equalizer, dialog, virtualizer and custom-profile settings between the program's types
 * and the numbers of the RPC client. Most methods hand a lambda with the client call to the
 * inherited _getRpcProperty or _setRpcProperty, so the conversion runs inside that call as well.
 * The custom-profile getter handles its failures itself, and its arithmetic must stay the inverse
 * of the setter's.
 */
#include "Orvex.Common/QexUtilities/QexVolaroRpcGateway.h"

#include "Orvex.Common/AudioConfiguration/ProfileTypeHelper.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"

namespace Orvex::Common::QexUtilities {

using AudioConfiguration::ProfileTypeHelper;

IntelligentEqualizerType QexVolaroRpcGateway::Ieq() const {
    return _getRpcProperty([&] { return IntelligentEqualizerType{_client->IEQ()}; }, IntelligentEqualizerType::Off);
}

void QexVolaroRpcGateway::SetIeq(IntelligentEqualizerType preset) {
    _setRpcProperty("Ieq", [&] { _client->SetIEQ(static_cast<std::int32_t>(preset)); });
}

bool QexVolaroRpcGateway::DialogEnhancerEnable() const {
    // The client speaks in integers: 0 reads as false and any other number as true, while the
    // setter sends 1 or 0.
    return _getRpcProperty([&] { return _client->DialogEnhancerEnable() != 0; }, false);
}

void QexVolaroRpcGateway::SetDialogEnhancerEnable(bool enable) {
    _setRpcProperty("DialogEnhancerEnable", [&] { _client->SetDialogEnhancerEnable(enable ? 1 : 0); });
}

bool QexVolaroRpcGateway::SurroundVirtualizerEnable() const {
    return _getRpcProperty([&] { return _client->SurroundVirtualizerEnable() != 0; }, false);
}

void QexVolaroRpcGateway::SetSurroundVirtualizerEnable(bool enable) {
    _setRpcProperty("SurroundVirtualizerEnable", [&] { _client->SetSurroundVirtualizerEnable(enable ? 1 : 0); });
}

// Sub-profile 0 becomes the ProfileType numbered CustomOffset, sub-profile 1 the one numbered
// CustomOffset + 1. A failed call answers None.
ProfileType QexVolaroRpcGateway::_getCustomFromSubProfile() const {
    try {
        // Added in 64 bits: the component's number may be anything.
        return static_cast<ProfileType>(std::int64_t{_client->ActiveSubProfile()} + ProfileTypeHelper::CustomOffset);
    } catch (const std::exception& failure) {
        _qexExceptionHelper->LogComException(failure);
        Track::NoLog({failure, _qexExceptionHelper->QexExceptionParameters()},
                     "RPC failure while getting COrvexQEX.ActiveSubProfile");
        return ProfileType::None;
    }
}

void QexVolaroRpcGateway::_setProfileAndSubProfileFromCustom(ProfileType newValue) {
    _setRpcProperty(__func__, [&] {
        // The custom profile is selected before its sub-profile, and an exception from the first
        // call skips the second.
        _client->SetActiveProfile(Platform::IOrvexQEX::CUSTOM_PROFILE);
        _client->SetActiveSubProfile(static_cast<std::int32_t>(newValue) - ProfileTypeHelper::CustomOffset);
    });
}

} // namespace Orvex::Common::QexUtilities
