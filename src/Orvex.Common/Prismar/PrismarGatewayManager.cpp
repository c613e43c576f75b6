#include "Orvex.Common/Prismar/PrismarGatewayManager.h"

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Prismar/PrismarPcGateway.h"
#include "Orvex.Common/Prismar/PrismarXboxGateway.h"

namespace Orvex::Common::Prismar {
namespace {

/// The manager owns the gateway, so its own event outlives the subscription.
template <class Argument>
void Forward(Event<Argument>& from, Event<Argument>& to) {
    from.Subscribe([&to](const Argument& argument) { to.Raise(argument); });
}

} // namespace

IPrismarGatewayManager& PrismarGatewayManager::Init() {
    if (_gateway()) {
        return *this;
    }
    if (_infoHelper->IsXbox()) {
        _openXboxGateway();
    } else {
        _openPcGateway();
    }
    return *this;
}

PictureMode PrismarGatewayManager::DefaultPictureMode() const {
    return _pcGateway ? _pcGateway->DefaultPictureMode() : PictureMode::None;
}

std::optional<PictureMode> PrismarGatewayManager::GetPictureMode() {
    return _pcGateway ? _pcGateway->GetPictureMode() : PictureMode::None;
}

std::optional<bool> PrismarGatewayManager::SetPictureMode(PictureMode mode) {
    return _pcGateway ? _pcGateway->SetPictureMode(mode) : false;
}

void PrismarGatewayManager::DeleteAppServiceConnection() {
    if (_pcGateway) {
        _pcGateway->DeleteAppServiceConnection();
    }
}

bool PrismarGatewayManager::_holds(FunctionRef<bool(const IPrismarGateway&)> matches) const {
    return _gateway() && matches(*_gateway());
}

IPrismarGateway* PrismarGatewayManager::_gateway() const {
    return _xboxGateway ? static_cast<IPrismarGateway*>(_xboxGateway.get()) : _pcGateway.get();
}

void PrismarGatewayManager::_openXboxGateway() {
    _xboxGateway = PrismarXboxGateway::TryOpenGateway(*_infoHelper, _hdmiInfoWrapper);
    if (_xboxGateway) {
        Forward(_xboxGateway->DisplayConfigurationChanged(), DisplayConfigurationChanged());
        Forward(_xboxGateway->IsEnabledChanged(), IsEnabledChanged());
        Log::Debug("Prismar Low Latency (PXLL) supported");
    }
}

void PrismarGatewayManager::_openPcGateway() {
    _pcGateway = PrismarPcGateway::TryOpenGateway();
    Forward(_pcGateway->PictureModeChanged(), PictureModeChanged());
    Forward(_pcGateway->PlayerStateChanged(), PlayerStateChanged());
    Log::Debug("Prismar on PC detected, flavor {}", _pcGateway->Flavor());
}

std::shared_ptr<IPrismarGatewayManager>
PrismarGatewayManagerFactory::CreatePrismarGatewayManager(std::shared_ptr<ISystemInfoHelper> infoHelper,
                                                          std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper) {
    auto manager = std::make_shared<PrismarGatewayManager>(std::move(infoHelper), std::move(hdmiInfoWrapper));
    manager->Init();
    return manager;
}

} // namespace Orvex::Common::Prismar
