/*
 * Derives the SKU, platform name and version texts from the Qex and Prismar gateways. These are
 * looked up when a question comes, not at construction, and a missing gateway leads to a fallback
 * text or an empty optional instead of an error. The platform name is kept in `_platformName`,
 * guarded by `_mutex`, once a Qex gateway has answered.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Prismar/IPrismarGatewayManager.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"

namespace Orvex::Common {
namespace {

using Prismar::IPrismarGatewayManager;
using QexUtilities::IQexGateway;
using QexUtilities::QexType;

constexpr std::int32_t NO_COMPANION_VERSION = -1;

// `None` has two sources that callers cannot tell apart: no registered gateway, or a gateway that
// reports `None` itself.
QexType DriverEdition() {
    const auto gateway = DependencyManager::TryResolve<IQexGateway>();
    return gateway ? gateway->QexType() : QexType::None;
}

std::string_view PlatformNameOf(QexType edition, bool isXbox) {
    switch (edition) {
        case QexType::OrvexVolaro:
        case QexType::OrvexVolaroCore:
        case QexType::OrvexVolaroSpeakerSystem:
        case QexType::OrvexVolaroSoundSystem: return "qex_volaro";
        case QexType::OrvexVolaroSpeakerSystemForGaming:
        case QexType::OrvexVolaroForGaming: return "qex_game";
        case QexType::OrvexAudio:
        case QexType::OrvexAudioPremium:
        case QexType::OrvexAudioSpeakerSystem: return "qex_audio";
        // The device matters only when the edition is not listed above; a listed edition gives its
        // own name even on Xbox.
        default: return isXbox ? "xbox" : "pc";
    }
}

} // namespace

std::optional<std::string> SystemInfoHelper::FormattedQexVersion() const {
    const auto gateway = DependencyManager::TryResolve<IQexGateway>();
    return gateway ? std::optional(GetVersionFormatted(gateway->QexVersion())) : std::nullopt;
}

bool SystemInfoHelper::IsRetail() const {
    // Xbox is tested first, so no gateway is looked up there.
    return IsXbox() || DriverEdition() == QexType::None;
}

std::string SystemInfoHelper::FormattedSku() const {
    std::string sku = "Xbox";
    if (!IsXbox()) {
        const auto edition = DriverEdition();
        sku = edition == QexType::None ? "Retail" : EnumName(edition);
    }
    const auto prismar = DependencyManager::TryResolve<IPrismarGatewayManager>();
    // The suffix goes by support, not by an installed service: a PC with edition `None` and
    // Prismar support gives "Retail (Prismar)".
    return prismar && prismar->IsSupported() ? sku + " (Prismar)" : sku;
}

std::string SystemInfoHelper::PrismarVersion() const {
    const auto prismar = DependencyManager::TryResolve<IPrismarGatewayManager>();
    if (!prismar) {
        return "Prismar not available";
    }
    const auto version = prismar->VersionNumber();
    // Here -1 marks a service that is not installed, whereas the text above means that there is no
    // gateway. Any other number is shown as it is.
    return version == NO_COMPANION_VERSION ? "Prismar service not installed" : std::to_string(version);
}

std::string SystemInfoHelper::PlatformName() const {
    // The lock lasts to the end of this `if`, so the copy is made under it and the later lock on
    // the same mutex does not nest. Two threads may both work the name out.
    if (const std::lock_guard lock(_mutex); !_platformName.empty()) {
        return std::string(_platformName);
    }
    const auto gateway = DependencyManager::TryResolve<IQexGateway>();
    const auto name = PlatformNameOf(gateway ? gateway->QexType() : QexType::None, IsXbox());
    // A question that comes before the gateway is registered must not settle the answer.
    if (gateway) {
        const std::lock_guard lock(_mutex);
        _platformName = name;
    }
    return std::string(name);
}

} // namespace Orvex::Common
