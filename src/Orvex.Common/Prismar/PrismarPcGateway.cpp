#include "Orvex.Common/Prismar/PrismarPcGateway.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/Prismar/PrismarCommands.h"
#include "Orvex.Common/Contract/Prismar/PrismarResponses.h"
#include "Orvex.Common/Contract/PropertySetConversionException.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/IdentityHelper.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Orvex::Common::Prismar {
namespace {

using namespace Contract::Prismar;
using ConnectionStatus = Platform::AppServiceConnectionStatus;

constexpr std::int32_t OLDEST_VERSION = 1;
constexpr std::int32_t FIRST_LUMO_VERSION = 4;
constexpr std::int32_t NEWEST_VERSION = 5;

struct OfferedCommand {
    std::string_view Name;
    std::int32_t SinceVersion;
};

constexpr std::array AVAILABLE_INTERFACES{
    OfferedCommand{Definitions::PX_COMMAND_GET_PICTURE_MODE, 2},
    OfferedCommand{Definitions::PX_COMMAND_SET_PICTURE_MODE, 2},
    OfferedCommand{Definitions::PX_COMMAND_PLAYER_ACTIVE, 3},
    OfferedCommand{Definitions::PX_COMMAND_GET_PICTURE_MODE_LIST, 4},
};

/// In the order in which they are tried.
constexpr std::array COMPANIONS{
    std::pair{OrvexProduct::PrismarAccess, PrismarFlavor::PcPrismarAccess},
    std::pair{OrvexProduct::PrismarHDR, PrismarFlavor::PcPrismarHdr},
};

struct CompanionConnection {
    std::string PackageFamilyName;
    std::unique_ptr<Platform::IAppServiceConnection> Connection;
};

/// The process's one connection. It needs no lock because the gateways' operations are issued one at a time.
std::optional<CompanionConnection> prismarAppServiceConnection;

bool IsKnownVersion(std::int32_t version) {
    return version >= OLDEST_VERSION && version <= NEWEST_VERSION;
}

std::string EntryLines(const Platform::ValueSet& message) {
    std::string lines;
    for (const auto& [key, value] : message) {
        lines += Format("\n\t{}: {}", key, Platform::ToString(value));
    }
    return lines;
}

} // namespace

std::unique_ptr<IPrismarPcGateway> PrismarPcGateway::TryOpenGateway() {
    auto gateway = std::make_unique<PrismarPcGateway>();
    gateway->_handshake();
    return gateway;
}

PrismarPcGateway::PrismarPcGateway() {
    _pictureModeChanged.Subscribe([](PictureMode mode) { Log::Information("Picture mode changed to {}", mode); });
    _playerStateChanged.Subscribe(
        [](bool isActive) { Log::Information("Player state changed to {}", isActive ? "active" : "inactive"); });
}

PrismarPcGateway::~PrismarPcGateway() {
    PrismarPcGateway::DeleteAppServiceConnection();
}

bool PrismarPcGateway::IsPrismarLumoSku() const {
    return _versionNumber >= FIRST_LUMO_VERSION;
}

PictureMode PrismarPcGateway::DefaultPictureMode() const {
    return _isLumoPictureModeSupported ? PictureMode::Lumo : PictureMode::Bright;
}

std::optional<bool> PrismarPcGateway::IsPlayerActive() {
    if (!_isAvailable(Definitions::PX_COMMAND_PLAYER_ACTIVE)) {
        return std::nullopt;
    }
    try {
        const auto answer = _send<PlayerActiveResponse>(PlayerActiveCommand().Payload());
        if (answer && std::exchange(_mftRunningStatus, answer->IsActive()) != answer->IsActive()) {
            _playerStateChanged.Raise(answer->IsActive());
        }
        return answer && answer->IsActive();
    } catch (const std::exception& failure) {
        Track::Error(failure, "[PrismarPcGateway] Check MFT running failed");
        return std::nullopt;
    }
}

std::optional<PictureMode> PrismarPcGateway::GetPictureMode() {
    if (!_isAvailable(Definitions::PX_COMMAND_GET_PICTURE_MODE)) {
        return std::nullopt;
    }
    try {
        const auto mode = _askPictureMode();
        if (mode && mode != _currentMode) {
            _currentMode = mode;
            _pictureModeChanged.Raise(*mode);
        } else {
            Log::Debug("Picture mode is {}, change not applied.", mode ? "same as current mode" : "null");
        }
        return mode;
    } catch (const std::exception& failure) {
        Track::Error(failure, "[PrismarPcGateway] Update picture mode and player state failed");
        return std::nullopt;
    }
}

std::optional<bool> PrismarPcGateway::SetPictureMode(PictureMode mode) {
    if (!_isAvailable(Definitions::PX_COMMAND_SET_PICTURE_MODE)) {
        return std::nullopt;
    }
    try {
        const auto answer = _send<GetSetPictureModeResponse>(SetPictureModeCommand(mode).Payload());
        const bool isSet = answer && answer->PictureMode() == mode;
        if (isSet) {
            _currentMode = mode;
            _pictureModeChanged.Raise(mode);
        }
        return isSet;
    } catch (const std::exception& failure) {
        Track::Error(failure, "[PrismarPcGateway] Set picture mode failed");
        return std::nullopt;
    }
}

void PrismarPcGateway::DeleteAppServiceConnection() {
    Log::Debug("Delete connection to Prismar app service");
    prismarAppServiceConnection.reset();
}

void PrismarPcGateway::_handshake() {
    Log::Debug("Try to open connection to Prismar app service during Gateway initialization");
    if (_getConnection()) {
        _readVersion();
        _isLumoPictureModeSupported = IsPrismarLumoSku() && _checkLumoPictureMode();
    }
}

void PrismarPcGateway::_readVersion() {
    Log::Debug("Check for Prismar App Service");
    if (const auto answer = _send<SystemVersionResponse>(SystemVersionCommand().Payload())) {
        _versionNumber = answer->VersionNumber();
        if (!IsKnownVersion(_versionNumber)) {
            Track::Error(Track::Params("Version", std::to_string(_versionNumber)),
                         "[PrismarPcGateway] Unsupported Prismar version. Gateway will not call app service at all");
        }
    }
    Log::Debug("Prismar App Service version: {}", _versionNumber);
}

bool PrismarPcGateway::_checkLumoPictureMode() {
    if (!_isAvailable(Definitions::PX_COMMAND_GET_PICTURE_MODE_LIST)) {
        Track::Error("Prismar API unexpectedly unavailable: {}", Definitions::PX_COMMAND_GET_PICTURE_MODE_LIST);
        return false;
    }
    const auto answer = _send<GetPictureModeListResponse>(GetPictureModeListCommand().Payload());
    if (answer && !answer->Succeeded()) {
        Track::Error("Failed to get supported picture mode list: {}", answer->Error());
    }
    return answer && answer->Modes() && std::ranges::count(*answer->Modes(), Definitions::PX_PICTURE_MODE_LUMO) > 0;
}

bool PrismarPcGateway::_isAvailable(std::string_view command) const {
    const auto isOffered = [&](const OfferedCommand& offered) {
        return offered.Name == command && _versionNumber >= offered.SinceVersion;
    };
    if (IsKnownVersion(_versionNumber) && std::ranges::any_of(AVAILABLE_INTERFACES, isOffered)) {
        return true;
    }
    Log::Debug("API version {} does not support {} call", _versionNumber, command);
    return false;
}

std::optional<PictureMode> PrismarPcGateway::_askPictureMode() {
    try {
        const auto answer = _send<GetSetPictureModeResponse>(GetPictureModeCommand().Payload());
        return answer ? answer->PictureMode() : std::nullopt;
    } catch (const Contract::PropertySetConversionException& failure) {
        Track::Information(Track::Params("message", failure.what()),
                           "Setting default picture mode ({}) due to exception", DefaultPictureMode());
        return DefaultPictureMode();
    }
}

Platform::IAppServiceConnection* PrismarPcGateway::_getConnection() {
    Log::Debug("Try to get connection to Prismar app service");
    if (!prismarAppServiceConnection) {
        _connectToAnyProduct();
    }
    if (prismarAppServiceConnection) {
        Log::Debug("Connected to {}", prismarAppServiceConnection->PackageFamilyName);
    }
    if (_isEnabled != prismarAppServiceConnection.has_value()) {
        _isEnabled = !_isEnabled;
        _isEnabledChanged.Raise(_isEnabled);
    }
    return prismarAppServiceConnection ? prismarAppServiceConnection->Connection.get() : nullptr;
}

void PrismarPcGateway::_connectToAnyProduct() {
    auto status = ConnectionStatus::Unknown;
    const auto statusParameter = [&] { return Track::Params("Connection Status", EnumName(status)); };
    try {
        for (const auto& [product, flavor] : COMPANIONS) {
            status = _connect(IdentityHelper::OrvexProductsIdentity.At(product).PackageFamilyName);
            if (status == ConnectionStatus::Success) {
                _flavor = flavor;
                Log::Debug("Successfully connect to the {}", _flavor);
                return;
            }
        }
    } catch (const std::exception& failure) {
        Track::Error({failure, statusParameter()}, "Something unexpected happen during connection to the {}", _flavor);
    }
    Track::Warning(statusParameter(), "Connection to {} status", _flavor);
    if (status == ConnectionStatus::AppNotInstalled) {
        _flavor = PrismarFlavor::PcPrismarNoApp;
    }
    DeleteAppServiceConnection();
}

ConnectionStatus PrismarPcGateway::_connect(std::string_view packageFamilyName) {
    Log::Debug("Creating connection to {} app service", packageFamilyName);
    if (prismarAppServiceConnection) {
        DeleteAppServiceConnection();
    }
    const auto& [name, connection] = prismarAppServiceConnection.emplace(
        CompanionConnection{std::string(packageFamilyName), Platform::Current().AppServices->CreateConnection()});
    return connection->OpenAsync({name, std::string(Definitions::PX_PC_APP_SERVICE_NAME)});
}

std::optional<Platform::ValueSet> PrismarPcGateway::_exchange(const Platform::ValueSet& command) {
    Log::Debug("Send message to Prismar app service: {}", EntryLines(command));
    auto* connection = _getConnection();
    if (!connection) {
        return std::nullopt;
    }
    auto response = connection->SendMessageAsync(command);
    if (response.Status != Platform::AppServiceResponseStatus::Success) {
        Track::Error("[PrismarPCGateway] Failed to send message to Prismar app service, reason: {}", response.Status);
        return std::nullopt;
    }
    if (!response.Message) {
        throw Contract::PropertySetConversionException({}, nullptr);
    }
    const auto status = Platform::ToString(response.Message->At(Definitions::RESPONSE_STATUS));
    if (status != Definitions::RESPONSE_STATUS_OK) {
        Track::Error(Track::Params("Status", status), "[PrismarPCGateway] Send message status not OK");
        return std::nullopt;
    }
    return std::move(response.Message);
}

template <class Response>
std::optional<Response> PrismarPcGateway::_send(const Platform::ValueSet& command) {
    const auto message = _exchange(command);
    if (!message) {
        return std::nullopt;
    }
    try {
        Response response(*message);
        if (response.Succeeded()) {
            return response;
        }
        Track::Error("Failed to parse response from Prismar app service: {}", response.Error());
    } catch (const std::exception& failure) {
        Track::Error(failure, "Unable to parse following response:{}", EntryLines(*message));
    }
    return std::nullopt;
}

} // namespace Orvex::Common::Prismar
