#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/IGreskConfigurationManager.h"

#include <memory>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::AudioConfiguration {

class IPropertyStoreManager;
class ISpatialAudioConfiguration;

class GreskConfigurationManager final : public IGreskConfigurationManager {
public:
    static constexpr GRESK::RunTimeParams DefaultRunTimeParams{.EnableUpmixer = false};
    static constexpr GRESK::RunTimeParams DefaultRunTimeParamsUpmixerSupported{.EnableUpmixer = true};

    GreskConfigurationManager(std::shared_ptr<Storage::ILocalAppStorage> storage,
                              std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                              std::shared_ptr<ISpatialAudioConfiguration> spatialAudioConfiguration,
                              std::shared_ptr<IPropertyStoreManager> propertyStoreManager);

    GRESK::RunTimeParams GetRunTimeParameters() override;
    Bytes GetSerializedInitTimeParameters() override { return {}; }
    Bytes GetSerializedRunTimeParameters() override { return GetRunTimeParameters().ToImage(); }
    void SetChannelUpmixerEnabled(bool enabled) override;
    bool GetChannelUpmixerEnabled() override { return GetRunTimeParameters().EnableUpmixer.value_or(false); }

private:
    const std::shared_ptr<IPropertyStoreManager> _propertyStoreManager;
    const std::shared_ptr<Storage::ILocalAppStorage> _storage;
    const std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    const std::shared_ptr<ISpatialAudioConfiguration> _spatialAudioConfiguration;
};

} // namespace Orvex::Common::AudioConfiguration
