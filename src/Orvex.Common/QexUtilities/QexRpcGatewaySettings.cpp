// The driver's capabilities, its sound settings and its noise suppression.

#include "Orvex.Common/AudioConfiguration/ProfileTypeHelper.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"
#include "Orvex.Common/QexUtilities/PropertyText.h"
#include "Orvex.Common/QexUtilities/QexRpcGateway.h"

namespace Orvex::Common::QexUtilities {

using AudioConfiguration::ProfileTypeHelper;
using Platform::IOrvexQEX;
using Platform::PackageVersion;

// Differs from _getBoolWord in two ways: the text goes through PropertyText::IsTrue instead of
// ToBoolean, and the caller picks the default. Check both before moving a key from one helper to
// the other.
bool QexRpcGateway::_getTrueText(std::string_view key, bool defaultValue, PackageVersion minimum,
                                 CallSite member) const {
    return _getRpcProperty([&] { return PropertyText::IsTrue(_client->GetProperty(key)); }, defaultValue, minimum,
                           member);
}

bool QexRpcGateway::_getBoolWord(std::string_view key, PackageVersion minimum, CallSite member) const {
    // The default is fixed at false, so a setting that should count as on without an answer cannot
    // use this helper.
    return _getRpcProperty([&] { return PropertyText::ToBoolean(_client->GetProperty(key)); }, false, minimum, member);
}

std::string QexRpcGateway::OperatorInfo() const {
    return _getRpcProperty<std::string>([&] { return _client->OperatorInfo(); }, "");
}

std::optional<std::string> QexRpcGateway::OperatorName() const {
    return _getRpcProperty<std::optional<std::string>>([&] { return _client->GetProperty("operator"); }, std::nullopt,
                                                       Definitions::QEX_RPC_2_6_2_CUT_OFF_VERSION);
}

bool QexRpcGateway::IsTumiSupported() const {
    // A missing operator becomes an empty string and fails the comparison. Case does not matter,
    // so "qb" matches, but the SKU must be one of the Volaro types as well.
    return EqualsIgnoreCase(OperatorName().value_or(""), "QB") && IsQexVolaroSku();
}

bool QexRpcGateway::IsBrixSupported() const {
    // Decided from the stored version alone, without a call to the driver.
    return _qexVersion >= Definitions::QEX_RPC_3_9_0_CUT_OFF_VERSION;
}

bool QexRpcGateway::IsBypassEnabled() const {
    // Both ends belong to the range: a driver whose version equals the begin or the end constant
    // has the bypass.
    return _qexVersion >= Definitions::QEX_RPC_CP_BYPASS_BEGIN_CUT_OFF_VERSION &&
           _qexVersion <= Definitions::QEX_RPC_CP_BYPASS_END_CUT_OFF_VERSION;
}

std::optional<FALO::StereoCPBypassMode> QexRpcGateway::StereoCPBypassMode() const {
    using enum FALO::StereoCPBypassMode;
    // Never empty here, although the return type allows it: versions inside the bypass range skip
    // virtualization, and the others skip content processing.
    return IsBypassEnabled() ? JUV_CP_BYPASS_MODE_SKIP_VIRTUALIZATION : JUV_CP_BYPASS_MODE_SKIP_CONTENT_PROCESSING;
}

bool QexRpcGateway::FullDspSupport() const {
    return _getTrueText("full_dsp_support", false, Definitions::QEX_RPC_2_6_2_CUT_OFF_VERSION);
}

bool QexRpcGateway::ShouldAutoEnableTumi() const {
    // The default is true, so automatic enabling is switched off only by an answer from the
    // driver. ShouldAutoEnableFalo follows the same rule.
    return _getTrueText("tumi_auto_enablement", true, Definitions::QEX_RPC_2_7_3_CUT_OFF_VERSION);
}

bool QexRpcGateway::ShouldAutoEnableFalo() const {
    return _getTrueText("falo_auto_enablement", true, Definitions::QEX_RPC_2_7_3_CUT_OFF_VERSION);
}

// An older driver and a failed read both yield default parameters; only the failed read is logged.
JuvParameters QexRpcGateway::JuvParameters() const {
    if (_qexVersion < Definitions::QEX_RPC_2_5_CUT_OFF_VERSION) {
        return {};
    }
    try {
        return _paramsConverter.ReadQexProcessingParams(_client->ContentProcessingParams());
    } catch (const std::exception& failure) {
        _logRpcException("RPC failure while getting content or device processing params", failure, TrackAs::Event);
        return {};
    }
}

bool QexRpcGateway::OrvexEnable() const {
    return _getRpcProperty([&] { return _client->OrvexEnable(); }, false);
}

void QexRpcGateway::SetOrvexEnable(bool enable) {
    _setRpcProperty("OrvexEnable", [&] { _client->SetOrvexEnable(enable); });
    Log::Information(CallSite().As("OrvexEnable"), "Setting OrvexEnable to {}", enable);
}

ProfileType QexRpcGateway::_getProfileFromRpc() const {
    try {
        const auto profile = _client->ActiveProfile();
        // Checked before the cast below, so a number past the last known profile does not become a
        // ProfileType. The exception is caught in this method, and the caller sees None.
        if (profile > IOrvexQEX::LAST_PROFILE) {
            throw Exception(Format("Improper value returned by COrvexQEX.ActiveProfile: {}", profile));
        }
        // The driver has a single number for custom profiles, so _getCustomProfileType has to find
        // out which custom type is meant.
        return profile == IOrvexQEX::CUSTOM_PROFILE ? _getCustomProfileType() : static_cast<ProfileType>(profile);
    } catch (const std::exception& failure) {
        _logRpcException("RPC failure while getting COrvexQEX.ActiveProfile", failure, TrackAs::Failure);
        return ProfileType::None;
    }
}

void QexRpcGateway::SetActiveProfile(ProfileType profile) {
    // The counterpart of _getProfileFromRpc: custom types go through _setCustomProfileType, and
    // the others are sent as their enum value, which must therefore equal the driver's number.
    if (ProfileTypeHelper::IsCustom(profile)) {
        _setCustomProfileType(profile);
    } else {
        _setRpcProperty("ActiveProfile", [&] { _client->SetActiveProfile(static_cast<std::int32_t>(profile)); });
    }
}

// Custom profiles, and Game on a gaming SKU, reset the sub-profile. Movie, Music and Game on other
// SKUs reset the IEQ, and the remaining profiles are left alone. A failure is written to the debug
// log only, so the caller is not told of it.
void QexRpcGateway::ResetActiveProfile() {
    try {
        const auto profile = ActiveProfile();
        // This test has to precede the next one, which accepts Game on any SKU.
        if (ProfileTypeHelper::IsCustom(profile) || (profile == ProfileType::Game && IsQexGamingSku())) {
            _client->ResetSubProfile();
        } else if (profile == ProfileType::Movie || profile == ProfileType::Music || profile == ProfileType::Game) {
            _client->ResetIEQ();
        }
    } catch (const std::exception& failure) {
        Log::Debug("Reset method failed, may current QEX version do not support reset, exception: {}",
                   FullTextOf(failure));
    }
}

bool QexRpcGateway::IsProfileDirty() const {
    // The default is true, so without an answer the profile counts as changed.
    return _getRpcProperty([&] { return _client->SubProfileDirty(); }, true);
}

bool QexRpcGateway::IsShowAutoProfile() const {
    return _getRpcProperty([&] { return _client->IsShowAutoSwitch(); }, false,
                           Definitions::QEX_RPC_2_4_CUT_OFF_VERSION);
}

bool QexRpcGateway::AutoProfileEnable() const {
    return _getRpcProperty([&] { return _client->AutoSwitchEnable(); }, false,
                           Definitions::QEX_RPC_2_4_CUT_OFF_VERSION);
}

void QexRpcGateway::SetAutoProfileEnable(bool enable) {
    _setRpcProperty("AutoProfileEnable", [&] { _client->SetAutoSwitchEnable(enable); });
}

std::int32_t QexRpcGateway::GeqMaximumRange() const {
    constexpr std::int32_t DEFAULT_RANGE = 192;
    return _getRpcProperty([&] { return _client->GetGEQMaximumRange(); }, DEFAULT_RANGE);
}

std::optional<std::vector<std::int32_t>> QexRpcGateway::GeqLevels() const {
    // An empty optional stands for no answer, which keeps it distinct from a list with no levels.
    return _getRpcProperty<std::optional<std::vector<std::int32_t>>>([&] { return _client->GEQLevels(); },
                                                                     std::nullopt);
}

void QexRpcGateway::SetGeqLevels(const std::vector<std::int32_t>& levels) {
    _setRpcProperty("GeqLevels", [&] { _client->SetGEQLevels(levels); });
}

bool QexRpcGateway::VolumeLevelerEnable() const {
    // The driver holds a number here, not a bool: any nonzero value reads as on, and the setter
    // writes 1 or 0.
    return _getRpcProperty([&] { return _client->VolumeLevelerEnable() != 0; }, false);
}

void QexRpcGateway::SetVolumeLevelerEnable(bool enable) {
    _setRpcProperty("VolumeLevelerEnable", [&] { _client->SetVolumeLevelerEnable(enable ? 1 : 0); });
}

bool QexRpcGateway::ShowNoiseSuppression() const {
    return _getBoolWord("is_show_ns_button", Definitions::QEX_RPC_3_2_0_CUT_OFF_VERSION);
}

bool QexRpcGateway::IsNoiseSuppressionEnable() const {
    return _getBoolWord("ns_enable", Definitions::QEX_RPC_3_2_0_CUT_OFF_VERSION);
}

void QexRpcGateway::SetIsNoiseSuppressionEnable(bool enable) {
    // This key is written with a capital letter, while "vantic_enable" below is written in lower
    // case.
    _setRpcProperty("IsNoiseSuppressionEnable", [&] { _client->SetProperty("ns_enable", enable ? "True" : "False"); });
}

// Throws when the text names no level, instead of falling back to a default, so callers must be
// ready for an exception.
NoiseSuppressionLevel QexRpcGateway::NoiseSuppressionLevel() const {
    const auto text = _getRpcProperty<std::string>([&] { return _client->GetProperty("ns_mode"); }, "Off");
    // Ignoring case is needed for the round trip, because SetNoiseSuppressionLevel writes the name
    // in lower case.
    const auto level = ParseEnum<QexUtilities::NoiseSuppressionLevel>(text, LetterCase::Ignore);
    return level ? *level : throw ArgumentException(Format("'{}' is not a noise suppression level", text));
}

void QexRpcGateway::SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) {
    _setRpcProperty("NoiseSuppressionLevel", [&] { _client->SetProperty("ns_mode", ToLower(EnumName(level))); });
}

// Uses the first two parts only: "2.0" gives major 2 and minor 0, and "2.1.7" gives 2 and 1. Text
// without a dot throws, as does a part that ToInteger rejects with an exception.
PackageVersion QexRpcGateway::NoiseSuppressionVersion() const {
    const auto text = _getRpcProperty<std::string>([&] { return _client->GetProperty("ns_version"); }, "2.0");
    const auto parts = Split(text, ".");
    // Guards parts[1] below, since "2" splits into a single part.
    if (parts.size() < 2) {
        throw FormatException(Format("'{}' is not a noise suppression version", text));
    }
    return {PropertyText::ToInteger<std::uint16_t>(parts[0]), PropertyText::ToInteger<std::uint16_t>(parts[1])};
}

bool QexRpcGateway::IsNoiseSuppressionDirty() const {
    return _getBoolWord("is_vantic_dirty", Definitions::QEX_RPC_3_5_1_CUT_OFF_VERSION);
}

bool QexRpcGateway::NoiseSuppressionBypassEnabled() const {
    // The driver stores whether suppression is enabled, so the bypass is the opposite: "false"
    // reads as bypassed. The default is not negated; it already means no bypass.
    return _getRpcProperty([&] { return !PropertyText::ToBoolean(_client->GetProperty("vantic_enable")); }, false,
                           Definitions::QEX_RPC_3_5_1_CUT_OFF_VERSION);
}

void QexRpcGateway::SetNoiseSuppressionBypassEnabled(bool enable) {
    // Inverted in the same way as the getter, so turning the bypass on writes "false". Change the
    // two together.
    _setRpcProperty("NoiseSuppressionBypassEnabled",
                    [&] { _client->SetProperty("vantic_enable", enable ? "false" : "true"); });
}

void QexRpcGateway::ResetNoiseSuppression() {
    // The reset is requested by writing to a key, not by a driver method of its own.
    _setRpcProperty("ResetNoiseSuppression", [&] { _client->SetProperty("reset_vantic", ""); });
}

} // namespace Orvex::Common::QexUtilities
