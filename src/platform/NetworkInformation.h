#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <optional>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(NetworkConnectivityLevel, None, LocalAccess, ConstrainedInternetAccess, InternetAccess)

class INetworkInformation : public Interface {
public:
    /// The level of the connection that leads to the internet; absent when there is no such connection.
    virtual std::optional<NetworkConnectivityLevel> InternetConnectivityLevel() const = 0;

    /// May also be raised when the level has stayed the same.
    virtual Event<>& NetworkStatusChanged() = 0;
};

} // namespace Orvex::Platform
