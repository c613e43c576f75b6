#pragma once

#include <string>

namespace Orvex::Common::Json {

/// A record that writes its own JSON text.
class IJsonSerializable {
public:
    virtual std::string Serialize() const = 0;

    bool operator==(const IJsonSerializable&) const = default;

protected:
    // Records are copied and never deleted through this interface, so it is no `Interface`.
    IJsonSerializable() = default;
    IJsonSerializable(const IJsonSerializable&) = default;
    IJsonSerializable& operator=(const IJsonSerializable&) = default;
    ~IJsonSerializable() = default;
};

} // namespace Orvex::Common::Json
