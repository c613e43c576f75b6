#pragma once

#include "Orvex.Common/Prismar/IPrismarGateway.h"
#include "Orvex.Common/Prismar/PictureMode.h"

#include <cstdint>
#include <optional>

namespace Orvex::Common::Prismar {

/// The companion app on a PC. An answer is absent when the companion is too old for the command, or the call failed.
class IPrismarPcGateway : public virtual IPrismarGateway {
public:
    static constexpr std::int32_t UNKNOWN_VERSION = -1;

    /// The companion's API version.
    virtual std::int32_t VersionNumber() const = 0;
    virtual std::optional<bool> IsPlayerActive() = 0;
    virtual bool IsPrismarLumoSku() const = 0;
    virtual bool IsLumoPictureModeSupported() const = 0;
    virtual PictureMode DefaultPictureMode() const = 0;
    virtual std::optional<PictureMode> GetPictureMode() = 0;
    virtual std::optional<bool> SetPictureMode(PictureMode mode) = 0;
    virtual Event<PictureMode>& PictureModeChanged() = 0;
    virtual Event<bool>& PlayerStateChanged() = 0;

    /// Closes the connection that all gateways of the process share. The next command opens another.
    virtual void DeleteAppServiceConnection() = 0;
};

} // namespace Orvex::Common::Prismar
