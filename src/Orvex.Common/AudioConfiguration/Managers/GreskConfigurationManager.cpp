#include "Orvex.Common/AudioConfiguration/Managers/GreskConfigurationManager.h"

#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"

namespace Orvex::Common::AudioConfiguration {

GreskConfigurationManager::GreskConfigurationManager(
    std::shared_ptr<Storage::ILocalAppStorage> storage, std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
    std::shared_ptr<ISpatialAudioConfiguration> spatialAudioConfiguration,
    std::shared_ptr<IPropertyStoreManager> propertyStoreManager)
    : _propertyStoreManager(std::move(propertyStoreManager)),
      _storage(std::move(storage)),
      _systemInfoHelper(std::move(systemInfoHelper)),
      _spatialAudioConfiguration(std::move(spatialAudioConfiguration)) {}

GRESK::RunTimeParams GreskConfigurationManager::GetRunTimeParameters() {
    return _storage->GetGreskParameters().value_or(_systemInfoHelper->IsXbox() ? DefaultRunTimeParamsUpmixerSupported
                                                                               : DefaultRunTimeParams);
}

void GreskConfigurationManager::SetChannelUpmixerEnabled(bool enabled) {
    if (!_systemInfoHelper->IsChannelUpmixerAvailable()) {
        Log::Warning("Channel Upmixer could not be set because it is not available");
        return;
    }

    auto parameters = GetRunTimeParameters();
    if (parameters.EnableUpmixer == enabled) {
        return;
    }
    Log::Information("Channel Upmixer set to {} state", enabled ? "enabled" : "disabled");
    parameters.EnableUpmixer = enabled;
    if (!_storage->StoreGreskParameters(parameters)) {
        throw IOException("Could not store the channel upmixer setting");
    }

    if (_systemInfoHelper->IsZorpSupported()) {
        _propertyStoreManager->WriteKiroRuntimeParametersForAllEndpoints();
    } else {
        _spatialAudioConfiguration->ReportConfigurationChangedAsync(OrvexCodec::OrvexVolaroForHomeTheater);
    }
}

} // namespace Orvex::Common::AudioConfiguration
