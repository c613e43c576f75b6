// Which edition a driver is, and which gateway serves it.

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/QexUtilities/QexAudioRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexGamingRpcGateway.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::Common::QexUtilities {
namespace {

using enum QexType;

constexpr std::array ORVEX_VOLARO_SKUS{OrvexVolaro, OrvexVolaroForGaming, OrvexVolaroSoundSystem,
                                       OrvexVolaroSpeakerSystem, OrvexVolaroSpeakerSystemForGaming};
// Cuts across the two families: three entries are also in ORVEX_VOLARO_SKUS, and
// OrvexAudioSpeakerSystem is also in ORVEX_AUDIO_SKUS.
constexpr std::array ZELT_SKUS{OrvexVolaroSoundSystem, OrvexVolaroSpeakerSystem, OrvexVolaroSpeakerSystemForGaming,
                               OrvexAudioSpeakerSystem};
constexpr std::array ORVEX_AUDIO_SKUS{OrvexAudio, OrvexAudioPremium, OrvexAudioSpeakerSystem};
constexpr std::array GAMING_SKUS{OrvexVolaroForGaming, OrvexVolaroSpeakerSystemForGaming};

constexpr std::array<std::pair<std::string_view, QexType>, 3> SKU_ALIASES{{
    {"gaming", OrvexVolaroForGaming},
    {"sng", OrvexVolaroSoundSystem},
    {"mainstream", OrvexVolaro},
}};

bool IsAmong(QexType type, std::span<const QexType> skus) {
    return std::ranges::find(skus, type) != skus.end();
}

} // namespace

std::shared_ptr<IQexGateway> QexRpcGateway::OpenGateway(EndpointManager endpointManager, Client client,
                                                        bool callbacksRequired) {
    // The SKU has to be read before client is moved into a gateway below.
    const auto type = _identifySku(client->SKU());
    if (IsAmong(type, ORVEX_AUDIO_SKUS)) {
        return QexAudioRpcGateway::OpenGateway(std::move(endpointManager), std::move(client), type, callbacksRequired);
    }
    // Must come before the Volaro test, because both gaming types are in ORVEX_VOLARO_SKUS as well
    // and would otherwise get the plain Volaro gateway.
    if (IsAmong(type, GAMING_SKUS)) {
        return std::make_shared<QexGamingRpcGateway>(std::move(client), std::move(endpointManager), callbacksRequired);
    }
    if (IsAmong(type, ORVEX_VOLARO_SKUS)) {
        return std::make_shared<QexVolaroRpcGateway>(std::move(client), std::move(endpointManager), callbacksRequired);
    }
    // An unrecognized SKU ends here: _identifySku returns None, which is in none of the lists.
    throw ArgumentException("skuType");
}

// Tries the enum names first, then the aliases without regard to case, so "SNG" gives
// OrvexVolaroSoundSystem. An unknown name is only a warning and None; the decision to refuse it
// lies with OpenGateway.
QexType QexRpcGateway::_identifySku(const std::string& skuName) try {
    if (const auto type = ParseEnum<QexUtilities::QexType>(skuName)) {
        return *type;
    }
    for (const auto& [alias, type] : SKU_ALIASES) {
        if (EqualsIgnoreCase(skuName, alias)) {
            return type;
        }
    }
    Track::Warning(Track::Params("SKU", skuName), "Unrecognized QEX SKU");
    return None;
} catch (const ArgumentException& failure) {
    // The handler covers the whole body and can still use skuName. It adds the name to the message
    // and passes the original exception along.
    throw ArgumentException(Format("{}, skuName is: {}", failure.what(), skuName), std::current_exception());
}

bool QexRpcGateway::IsQexVolaroSku() const {
    return IsAmong(_qexType, ORVEX_VOLARO_SKUS);
}

bool QexRpcGateway::IsQexZeltSku() const {
    return IsAmong(_qexType, ZELT_SKUS);
}

bool QexRpcGateway::IsQexAudioSku() const {
    return IsAmong(_qexType, ORVEX_AUDIO_SKUS);
}

bool QexRpcGateway::IsQexGamingSku() const {
    return IsAmong(_qexType, GAMING_SKUS);
}

} // namespace Orvex::Common::QexUtilities
