#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"
#include "platform/BackgroundTasks.h"
#include "platform/Deferral.h"
#include "platform/User.h"
#include "platform/ValueSet.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(AppServiceConnectionStatus, Success, AppNotInstalled, AppUnavailable, AppServiceUnavailable,
                        Unknown)
BOOST_DEFINE_ENUM_CLASS(AppServiceResponseStatus, Success, Failure, ResourceLimitsExceeded, Unknown,
                        RemoteSystemUnavailable, MessageSizeTooLarge)

/// A request that a client sent. It ends once its handlers have returned and its deferrals are complete.
class IAppServiceRequest : public Interface {
public:
    virtual const ValueSet& Message() const = 0;
    virtual AppServiceResponseStatus SendResponseAsync(const ValueSet& response) = 0;
    virtual Deferral GetDeferral() = 0;
};

/// The serving side of one client's connection.
class IAppServiceTriggerDetails : public ITriggerDetails {
public:
    /// Empty when the platform itself is calling.
    virtual std::string CallerPackageFamilyName() const = 0;

    /// Raised on a worker for each request, so requests overlap; never before `Run` has returned.
    virtual Event<IAppServiceRequest*>& RequestReceived() = 0;
};

struct AppServiceAddress {
    std::string PackageFamilyName;
    std::string AppServiceName;
    /// On a console, the user on whose behalf the connection is made.
    std::optional<Platform::User> User;
};

struct AppServiceResponse {
    AppServiceResponseStatus Status = AppServiceResponseStatus::Unknown;
    /// Absent unless the status is `Success`.
    std::optional<ValueSet> Message;
};

/// The client side of a connection to another package. Destroying it closes it. Any thread may send.
class IAppServiceConnection : public Interface {
public:
    /// May be tried again after a failure.
    virtual AppServiceConnectionStatus OpenAsync(const AppServiceAddress& address) = 0;

    /// The status is `Failure` when the connection is not open, or the peer is gone, silent or makes no sense.
    virtual AppServiceResponse SendMessageAsync(const ValueSet& message) = 0;
};

class IAppServices : public Interface {
public:
    virtual std::unique_ptr<IAppServiceConnection> CreateConnection() = 0;
};

} // namespace Orvex::Platform
