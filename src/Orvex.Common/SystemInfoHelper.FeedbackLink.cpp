/*
 * Builds a feedback link by appending facts about the device, app, region and drivers to a given
 * URI as a query string. The URI is checked before anything is gathered, and `Query` escapes the
 * values and drops the empty ones, so unknown facts simply do not appear.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Prismar/IPrismarGatewayManager.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "base/Format.h"
#include "base/Text.h"

#include <re2/re2.h>

namespace Orvex::Common {
namespace {

/// A scheme, an authority with a host where there is one, and nothing that would still have to be escaped.
bool IsWellFormedAbsoluteUri(std::string_view uri) {
    static const LazyRE2 URI = {
        R"re([A-Za-z][A-Za-z0-9+.\-]+:(?:[\w\-.~:/?#\[\]@!$&'()*+,;=]|%[[:xdigit:]]{2}|[^\x00-\x7F])+)re"};
    static const LazyRE2 WEB_ADDRESS = {"(?i)https?:.*"};
    static const LazyRE2 WITH_HOST = {"[^:]+://[^/?#:].*"};
    // Only web addresses must have a host: "app:settings" passes, while "https:page" does not. A
    // space, or a percent sign without two hex digits, fails the first pattern.
    return RE2::FullMatch(uri, *URI) && (!RE2::FullMatch(uri, *WEB_ADDRESS) || RE2::FullMatch(uri, *WITH_HOST));
}

std::string EscapeDataString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Escapes byte by byte, so a UTF-8 "é" becomes %C3%A9. The cast is needed because a
            // plain char may be signed, and such bytes would then be negative.
            escaped += Format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

class Query {
public:
    /// Leaves an empty value out.
    void Add(std::string_view key, std::string_view value) {
        if (!value.empty()) {
            // Only the value is escaped, so keys must already be fit for a URI. Adding "a b" under
            // `k` to an empty query gives `k=a%20b`; later pairs get an "&" in front.
            _pairs += Format("{}{}={}", _pairs.empty() ? "" : "&", key, EscapeDataString(value));
        }
    }

    std::string ToString() const { return "?" + _pairs; }

private:
    std::string _pairs;
};

void AddDriver(Query& query) {
    const auto gateway = DependencyManager::TryResolve<QexUtilities::IQexGateway>();
    // A stub counts as no driver, which leaves out all the `qex_` keys.
    if (!gateway || std::dynamic_pointer_cast<QexUtilities::QexStub>(gateway)) {
        return;
    }
    query.Add("qex_sku", EnumName(gateway->QexType()));
    query.Add("qex_apiversion", gateway->QexVersion().ToString());
    // The tuning version is available only from gateways that also offer the RPC interface.
    if (const auto rpcGateway = std::dynamic_pointer_cast<QexUtilities::IQexRpcGateway>(gateway)) {
        query.Add("qex_tuning", rpcGateway->TuningVersion());
    }
}

} // namespace

std::string SystemInfoHelper::GetFeedbackLink(std::string_view uriAction, std::string_view snapshot) const {
    if (!IsWellFormedAbsoluteUri(uriAction)) {
        throw ArgumentException(Format("uriAction is not well-formed uri string: {}", uriAction));
    }
    // Build 22000 with revision 1 gives "22000.1".
    const auto osBuild = Format("{}.{}", OsVersion().Build, OsVersion().Revision);
    const auto prismar = DependencyManager::TryResolve<Prismar::IPrismarGatewayManager>();

    Query query;
    query.Add("platform", IsXbox() ? "xbox" : "pc");
    query.Add("os_ver", osBuild);
    query.Add("os_build", osBuild);
    query.Add("aurisyn_ver", FormattedAppVersion());
    query.Add("device_manufacturer", _deviceManufacturer);
    query.Add("device_model", _deviceModel);
    query.Add("country_code", CurrentRegion().CodeTwoLetter);
    // A missing gateway counts as "No", so this key is present in every link.
    query.Add("is_prismar", prismar && prismar->IsEnabled() ? "Yes" : "No");
    AddDriver(query);
    query.Add("log_url", snapshot);
    return Format("{}{}", uriAction, query);
}

} // namespace Orvex::Common
