/*
 * Offers headphone sound to console endpoints and decides when it is due. A stored one-time flag
 * takes precedence over the records kept for each endpoint, and a success clears the one or writes
 * the other, according to the reason.
 */
#include "Orvex.SpatialCodecs/AutoEnablement/XboxAutoEnablementHelper.h"

#include "Orvex.Common/EventTracking/Track.h"

namespace Orvex::SpatialCodecs {

using Common::OrvexCodec;
using Common::Storage::StorageType;
using enum AutoEnablementReason;

OrvexCodec XboxAutoEnablementHelper::_selectCodec(const Endpoint& endpoint) const {
    // Support for the home theater format is what marks an HDMI output.
    const bool isHdmiOutput = endpoint->IsSpatialAudioFormatSupported(OrvexCodec::OrvexVolaroForHomeTheater);
    return isHdmiOutput ? OrvexCodec::Unsupported : OrvexCodec::OrvexVolaroForHeadphones;
}

AutoEnablementReason XboxAutoEnablementHelper::_selectReason(OrvexCodec codec, const Endpoint& endpoint) const {
    // Comes before the records, so an endpoint enabled in the past can be enabled once more.
    if (_isOneTimeEnablementRequired()) {
        return _selectOneTimeReason(codec, endpoint);
    }
    if (_autoEnabledBefore(codec, endpoint->Id())) {
        return NotRequired;
    }
    if (_isExpectedOrNonNeutralCodecSet(codec, endpoint)) {
        _saveAsAutoEnabled(codec, endpoint->Id());
        Log::Debug("Endpoint has expected or neutral codec already set: {}", endpoint);
        return NotRequired;
    }
    Log::Debug("Auto-enablement required for endpoint: {}", endpoint);
    return OemPeripheralDevice;
}

AutoEnablementReason XboxAutoEnablementHelper::_selectOneTimeReason(OrvexCodec codec, const Endpoint& endpoint) const {
    if (_isExpectedOrNonNeutralCodecSet(codec, endpoint)) {
        // The flag is a single setting for all endpoints: the first one found with its format in
        // place ends the one-time round for the rest.
        _setOneTimeEnablementFlag(false);
        return NotRequired;
    }
    const TrackParameters parameters{
        {"Codec", EnumName(codec)},
        {"Hardware ID", endpoint->HardwareId()},
        {"Active codec GUID", endpoint->ActiveSpatialAudioCodecGuid()},
    };
    Track::Debug(parameters, "[AutoEnablement][{}] Conditions checked", XboxOneTime);
    return XboxOneTime;
}

void XboxAutoEnablementHelper::_onAutoEnablementSucceeded(OrvexCodec codec, const Endpoint& endpoint,
                                                          AutoEnablementReason reason) const {
    if (reason == XboxOneTime) {
        // The endpoint gets no record here. If it has none yet, its next pass finds the flag down
        // and the codec in place, and `_selectReason` writes the record then.
        _setOneTimeEnablementFlag(false);
    } else {
        _saveAsAutoEnabled(codec, endpoint->Id());
    }
}

bool XboxAutoEnablementHelper::_isOneTimeEnablementRequired() const {
    return _storage->GetSetting<bool>(StorageType::Common, ONE_TIME_AUTO_ENABLE_KEY, false);
}

void XboxAutoEnablementHelper::_setOneTimeEnablementFlag(bool value) const {
    _storage->StoreSetting(StorageType::Common, ONE_TIME_AUTO_ENABLE_KEY, value);
}

} // namespace Orvex::SpatialCodecs
