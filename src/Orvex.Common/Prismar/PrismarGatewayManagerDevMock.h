#pragma once

#include "Orvex.Common/Prismar/BasePrismarGatewayManager.h"

namespace Orvex::Common::Prismar {

/// A manager with fixed answers, for developing without a companion.
class PrismarGatewayManagerDevMock final : public BasePrismarGatewayManager {
public:
    IPrismarGatewayManager& Init() override {
        PlayerStateChanged().Raise(true);
        DisplayConfigurationChanged().Raise(std::nullopt);
        return *this;
    }

    bool Enable() override {
        IsEnabledChanged().Raise(true);
        return true;
    }

    std::optional<bool> SetPictureMode(PictureMode mode) override {
        PictureModeChanged().Raise(mode);
        return true;
    }

    PrismarFlavor Flavor() const override { return PrismarFlavor::PcPrismarAccess; }
    bool IsSupported() const override { return true; }
    bool IsEnabled() const override { return true; }
    std::int32_t VersionNumber() const override { return 1; }
    bool IsPrismarLumoSku() const override { return false; }
    bool IsLumoPictureModeSupported() const override { return true; }
    PictureMode DefaultPictureMode() const override { return PictureMode::Bright; }
    std::optional<PictureMode> GetPictureMode() override { return PictureMode::Bright; }
    std::optional<bool> IsPlayerActive() override { return true; }
    void DeleteAppServiceConnection() override {}

private:
    bool _holds(FunctionRef<bool(const IPrismarGateway&)> /*matches*/) const override { return true; }
};

} // namespace Orvex::Common::Prismar
