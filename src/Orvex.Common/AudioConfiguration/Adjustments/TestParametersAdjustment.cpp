#include "Orvex.Common/AudioConfiguration/Adjustments/TestParametersAdjustment.h"

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"

namespace Orvex::Common::AudioConfiguration {

template <class T>
std::optional<T> TestParametersAdjustment::_getTestParameters() const {
    constexpr std::string_view NOT_FOUND = "failed";
    constexpr auto KEY = GetTestProfileStorageKey<T>();
    const auto text = _storage.GetSetting<std::string>(Storage::StorageType::Common, KEY, std::string(NOT_FOUND));
    if (text == NOT_FOUND) {
        Log::Debug("Failed to find params for Test profile under key {}", KEY);
        return std::nullopt;
    }
    return DeserializeJson<std::optional<T>>(text);
}

void TestParametersAdjustment::Init() {
    if (_profileManager.GetTestModeFlag()) {
        _testInitTimeParams = _getTestParameters<FALO::InitTimeParams>();
        _testRunTimeParams = _getTestParameters<FALO::RunTimeParams>();
    }
}

void TestParametersAdjustment::Apply(FALO::InitTimeParams& parameters) {
    if (_testInitTimeParams) {
        Log::Debug("Init-time parameters adjustment applied: test params loaded");
        parameters = std::move(*_testInitTimeParams);
    }
}

void TestParametersAdjustment::Apply(FALO::RunTimeParams& parameters) {
    if (_testRunTimeParams) {
        Log::Debug("Runtime parameters adjustment applied: test params loaded");
        parameters = std::move(*_testRunTimeParams);
    }
}

} // namespace Orvex::Common::AudioConfiguration
