#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"

#include <concepts>
#include <string_view>

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::AudioConfiguration {

class IProfileManager;

/// In test mode, puts the records that a tuning tool has stored in the place of the presets. A record of either type
/// makes it apply to both, so that the tool hears no other adjustment.
class TestParametersAdjustment final : public IParametersAdjustment<FALO::InitTimeParams>,
                                       public IParametersAdjustment<FALO::RunTimeParams> {
public:
    TestParametersAdjustment(IProfileManager& profileManager, Storage::ILocalAppStorage& storage)
        : _profileManager(profileManager), _storage(storage) {}

    template <class T>
    static constexpr std::string_view GetTestProfileStorageKey() {
        static_assert(std::same_as<T, FALO::InitTimeParams> || std::same_as<T, FALO::RunTimeParams>,
                      "GetTestProfileStorageKey only supported for InitTimeParams and RunTimeParams");
        return std::same_as<T, FALO::InitTimeParams> ? "TEST_PROFILE_PARAMS_KEY_INIT_TIME"
                                                     : "TEST_PROFILE_PARAMS_KEY_RUN_TIME";
    }

    void Init() override;
    bool CanBeApplied() const override { return _testInitTimeParams || _testRunTimeParams; }
    void Apply(FALO::InitTimeParams& parameters) override;
    void Apply(FALO::RunTimeParams& parameters) override;

private:
    template <class T>
    std::optional<T> _getTestParameters() const;

    IProfileManager& _profileManager;
    Storage::ILocalAppStorage& _storage;
    std::optional<FALO::InitTimeParams> _testInitTimeParams;
    std::optional<FALO::RunTimeParams> _testRunTimeParams;
};

} // namespace Orvex::Common::AudioConfiguration
