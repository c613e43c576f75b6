#pragma once

#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Prismar/BasePrismarGatewayManager.h"
#include "Orvex.Common/Prismar/IHdmiDisplayInfoWrapper.h"

#include <memory>

namespace Orvex::Common::Prismar {

/// Holds the console's gateway or the PC's, or neither, and forwards to it.
class PrismarGatewayManager final : public BasePrismarGatewayManager {
public:
    PrismarGatewayManager(std::shared_ptr<ISystemInfoHelper> infoHelper,
                          std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper)
        : _infoHelper(std::move(infoHelper)), _hdmiInfoWrapper(std::move(hdmiInfoWrapper)) {}

    IPrismarGatewayManager& Init() override;

    PrismarFlavor Flavor() const override { return _gateway() ? _gateway()->Flavor() : PrismarFlavor::None; }
    bool IsSupported() const override { return _gateway() && _gateway()->IsSupported(); }
    bool IsEnabled() const override { return _gateway() && _gateway()->IsEnabled(); }
    bool Enable() override { return _gateway() && _gateway()->Enable(); }

    std::int32_t VersionNumber() const override { return _pcGateway ? _pcGateway->VersionNumber() : UNKNOWN_VERSION; }
    bool IsPrismarLumoSku() const override { return _pcGateway && _pcGateway->IsPrismarLumoSku(); }
    bool IsLumoPictureModeSupported() const override { return _pcGateway && _pcGateway->IsLumoPictureModeSupported(); }
    PictureMode DefaultPictureMode() const override;
    std::optional<PictureMode> GetPictureMode() override;
    std::optional<bool> SetPictureMode(PictureMode mode) override;
    std::optional<bool> IsPlayerActive() override { return _pcGateway ? _pcGateway->IsPlayerActive() : false; }
    void DeleteAppServiceConnection() override;

private:
    bool _holds(FunctionRef<bool(const IPrismarGateway&)> matches) const override;
    IPrismarGateway* _gateway() const;
    void _openXboxGateway();
    void _openPcGateway();

    std::unique_ptr<IPrismarXboxGateway> _xboxGateway;
    std::unique_ptr<IPrismarPcGateway> _pcGateway;
    std::shared_ptr<ISystemInfoHelper> _infoHelper;
    std::shared_ptr<IHdmiDisplayInfoWrapper> _hdmiInfoWrapper;
};

namespace PrismarGatewayManagerFactory {

/// A manager that has been initialised.
std::shared_ptr<IPrismarGatewayManager>
CreatePrismarGatewayManager(std::shared_ptr<ISystemInfoHelper> infoHelper,
                            std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper);

} // namespace PrismarGatewayManagerFactory
} // namespace Orvex::Common::Prismar
