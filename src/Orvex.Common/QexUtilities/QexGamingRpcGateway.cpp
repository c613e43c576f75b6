#include "Orvex.Common/QexUtilities/QexGamingRpcGateway.h"

namespace Orvex::Common::QexUtilities {

void QexGamingRpcGateway::_setCustomProfileType(ProfileType newValue) {
    if (newValue != ProfileType::Custom1) {
        const auto problem = Format("Cannot set {} as custom profile for current SKU", newValue);
        Log::Error("{}", problem);
        throw ArgumentException(problem);
    }
    _setRpcProperty("ActiveProfile", [&] { _client->SetActiveProfile(Platform::IOrvexQEX::CUSTOM_PROFILE); });
}

bool QexGamingRpcGateway::_isGameProfileActive(std::string_view verb) const {
    const bool isGame = ActiveProfile() == ProfileType::Game;
    if (!isGame) {
        Log::Warning(CallSite().As("GamingSubProfile"),
                     "Cannot {} COrvexQEX.ActiveSubProfile, if the profile is different than Game", verb);
    }
    return isGame;
}

std::optional<GamingSubProfileType> QexGamingRpcGateway::GamingSubProfile() const {
    if (!_isGameProfileActive("read")) {
        return std::nullopt;
    }
    return _getRpcProperty<std::optional<GamingSubProfileType>>(
        [&] { return GamingSubProfileType{_client->ActiveSubProfile()}; }, std::nullopt);
}

void QexGamingRpcGateway::SetGamingSubProfile(std::optional<GamingSubProfileType> subProfile) {
    if (subProfile && _isGameProfileActive("set")) {
        _setRpcProperty("GamingSubProfile",
                        [&] { _client->SetActiveSubProfile(static_cast<std::int32_t>(*subProfile)); });
    }
}

std::string QexGamingRpcGateway::DefaultUITheme() const {
    return _getRpcProperty<std::string>([&] { return _client->DefaultUITheme(); }, "red");
}

bool QexGamingRpcGateway::IsRadarEnabled() const {
    return _getRpcProperty([&] { return _client->RadarEnable(); }, false);
}

void QexGamingRpcGateway::SetIsRadarEnabled(bool enable) {
    _setRpcProperty("IsRadarEnabled", [&] { _client->SetRadarEnable(enable); });
}

std::pair<float, float> QexGamingRpcGateway::RadarPosition() const {
    return _getRpcProperty([&] { return _client->GetRadarPosition(); }, std::pair(0.0F, 0.0F));
}

void QexGamingRpcGateway::SetRadarPosition(std::pair<float, float> position) {
    _setRpcProperty("RadarPosition", [&] { _client->SetRadarPosition(position.first, position.second); });
}

float QexGamingRpcGateway::RadarSize() const {
    return _getRpcProperty([&] { return _client->RadarSize(); }, 0.0F);
}

void QexGamingRpcGateway::SetRadarSize(float size) {
    _setRpcProperty("RadarSize", [&] { _client->SetRadarSize(size); });
}

float QexGamingRpcGateway::RadarTransparency() const {
    return _getRpcProperty([&] { return _client->RadarTransparency(); }, 0.0F);
}

void QexGamingRpcGateway::SetRadarTransparency(float transparency) {
    _setRpcProperty("RadarTransparency", [&] { _client->SetRadarTransparency(transparency); });
}

std::int32_t QexGamingRpcGateway::RadarSkin() const {
    return _getRpcProperty([&] { return _client->RadarSkin(); }, 0);
}

void QexGamingRpcGateway::SetRadarSkin(std::int32_t skin) {
    _setRpcProperty("RadarSkin", [&] { _client->SetRadarSkin(skin); });
}

float QexGamingRpcGateway::VolumeLevelerValue() const {
    return _getRpcProperty([&] { return _client->VolumeLevelerValue(); }, 0.0F);
}

void QexGamingRpcGateway::SetVolumeLevelerValue(float value) {
    _setRpcProperty("VolumeLevelerValue", [&] { _client->SetVolumeLevelerValue(value); });
}

float QexGamingRpcGateway::DialogueEnhancerValue() const {
    return _getRpcProperty([&] { return _client->DialogEnhancerValue(); }, 0.0F);
}

void QexGamingRpcGateway::SetDialogueEnhancerValue(float value) {
    _setRpcProperty("DialogueEnhancerValue", [&] { _client->SetDialogEnhancerValue(value); });
}

float QexGamingRpcGateway::SurroundVirtualizerValue() const {
    return _getRpcProperty([&] { return _client->SurroundVirtualizerValue(); }, 0.0F);
}

void QexGamingRpcGateway::SetSurroundVirtualizerValue(float value) {
    _setRpcProperty("SurroundVirtualizerValue", [&] { _client->SetSurroundVirtualizerValue(value); });
}

} // namespace Orvex::Common::QexUtilities
