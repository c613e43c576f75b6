#pragma once

#include "base/Interface.h"
#include "platform/ComponentVersion.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Orvex::Platform {

/// Called on any thread.
class IVanticEvent : public Interface {
public:
    virtual void OnPropertyChanged(const std::string& json) = 0;
};

/// A client of the Vantic voice component. Any thread may call it; every call but the opening needs an open
/// connection. A failure is a `ComException`.
class IOrvexVantic : public Interface {
public:
    /// Zero when the connection is open, else a failure code.
    virtual std::int64_t OpenRPCEndpoint() = 0;
    virtual void CloseRPCEndpoint() = 0;

    virtual ComponentVersion GetVersionNumber() = 0;

    /// Answers a JSON object with "success", the value under its name, and "Message".
    virtual std::string GetProperty(std::string_view name) = 0;
    /// Takes a JSON object of one member; answers one with "success" and "Message".
    virtual std::string SetProperty(std::string_view json) = 0;

    virtual void RegisterCallback(std::shared_ptr<IVanticEvent> callback) = 0;
    virtual void UnregisterCallback() = 0;
};

class IVanticComponent : public Interface {
public:
    /// A new client, not yet connected. There is one also on a machine without the component.
    virtual std::shared_ptr<IOrvexVantic> Create() = 0;
};

} // namespace Orvex::Platform
