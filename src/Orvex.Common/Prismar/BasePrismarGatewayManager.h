/*
 * Owns the events for both the PC and the console side, so that derived managers need not declare
 * them. The fields are private and the accessors final, so a derived manager raises an event
 * through the same accessor that subscribers use.
 */
#pragma once

#include "Orvex.Common/Prismar/IPrismarGatewayManager.h"

namespace Orvex::Common::Prismar {

/// The events that every manager has.
class BasePrismarGatewayManager : public IPrismarGatewayManager {
public:
    Event<PictureMode>& PictureModeChanged() final { return _pictureModeChanged; }
    Event<bool>& PlayerStateChanged() final { return _playerStateChanged; }
    DisplayEvent& DisplayConfigurationChanged() final { return _displayConfigurationChanged; }
    Event<bool>& IsEnabledChanged() final { return _isEnabledChanged; }

private:
    Event<PictureMode> _pictureModeChanged;
    Event<bool> _playerStateChanged;
    DisplayEvent _displayConfigurationChanged;
    Event<bool> _isEnabledChanged;
};

} // namespace Orvex::Common::Prismar
