#pragma once

#include "Orvex.Common/Prismar/IPrismarPcGateway.h"
#include "platform/AppServices.h"

#include <memory>

namespace Orvex::Common::Prismar {

/// The client of the companion app's service. It sends only the commands that the companion's API version offers.
class PrismarPcGateway final : public IPrismarPcGateway {
public:
    /// Answers a gateway whatever the handshake finds; `IsEnabled` tells whether there is a companion.
    static std::unique_ptr<IPrismarPcGateway> TryOpenGateway();

    PrismarPcGateway();
    ~PrismarPcGateway() override;

    Event<bool>& IsEnabledChanged() override { return _isEnabledChanged; }
    Event<PictureMode>& PictureModeChanged() override { return _pictureModeChanged; }
    Event<bool>& PlayerStateChanged() override { return _playerStateChanged; }

    PrismarFlavor Flavor() const override { return _flavor; }
    bool IsSupported() const override { return true; }
    bool IsEnabled() const override { return _isEnabled; }
    bool Enable() override { return true; }

    std::int32_t VersionNumber() const override { return _versionNumber; }
    bool IsPrismarLumoSku() const override;
    bool IsLumoPictureModeSupported() const override { return _isLumoPictureModeSupported; }
    PictureMode DefaultPictureMode() const override;

    std::optional<bool> IsPlayerActive() override;
    std::optional<PictureMode> GetPictureMode() override;
    std::optional<bool> SetPictureMode(PictureMode mode) override;
    void DeleteAppServiceConnection() override;

private:
    void _handshake();
    void _readVersion();
    bool _checkLumoPictureMode();
    bool _isAvailable(std::string_view command) const;
    std::optional<PictureMode> _askPictureMode();

    Platform::IAppServiceConnection* _getConnection();
    void _connectToAnyProduct();
    Platform::AppServiceConnectionStatus _connect(std::string_view packageFamilyName);

    /// The companion's message, when it answered "OK".
    std::optional<Platform::ValueSet> _exchange(const Platform::ValueSet& command);

    template <class Response>
    std::optional<Response> _send(const Platform::ValueSet& command);

    Event<PictureMode> _pictureModeChanged;
    Event<bool> _isEnabledChanged;
    Event<bool> _playerStateChanged;
    std::optional<PictureMode> _currentMode;
    std::optional<bool> _mftRunningStatus;
    PrismarFlavor _flavor = PrismarFlavor::None;
    bool _isEnabled = false;
    std::int32_t _versionNumber = UNKNOWN_VERSION;
    bool _isLumoPictureModeSupported = false;
};

} // namespace Orvex::Common::Prismar
