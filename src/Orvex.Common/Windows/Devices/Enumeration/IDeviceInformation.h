/*
 * Defines read access to a device's id, name and properties, with a typed lookup built on top of
 * the property map.
 */
#pragma once

#include "base/Interface.h"
#include "platform/DeviceEnumeration.h"

#include <string>
#include <string_view>
#include <variant>

namespace Orvex::Common::Windows::Devices::Enumeration {

class IDeviceInformation : public Interface {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const Platform::DeviceProperties& Properties() const = 0;

    /// Null unless the property is there and holds a T.
    template <class T>
    const T* FindProperty(std::string_view key) const {
        // Properties() is called twice, so an implementation must return the same map both times.
        // The resulting pointer leads into that map and lasts no longer than its entry.
        const auto found = Properties().find(key);
        return found == Properties().end() ? nullptr : std::get_if<T>(&found->second);
    }
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
