#pragma once

#include "Orvex.Common/Json/IJsonSerializable.h"
#include "Orvex.Common/Json/JsonFileSerializerSettings.h"

namespace Orvex::Common::Json {

/// The base of a record that is kept in a `JsonFile`: `struct Foo final : JsonSerializableSettings<Foo>`, with a field
/// table.
template <class Record>
class JsonSerializableSettings : public IJsonSerializable {
public:
    JsonSerializableSettings& operator=(const JsonSerializableSettings&) = default;
    virtual ~JsonSerializableSettings() = default;

    std::string Serialize() const override {
        return JsonFileSerializerSettings::Serialize(static_cast<const Record&>(*this));
    }

    bool operator==(const JsonSerializableSettings&) const = default;

private:
    // Only as the base of the record that it names.
    friend Record;
    JsonSerializableSettings() = default;
    JsonSerializableSettings(const JsonSerializableSettings&) = default;
};

} // namespace Orvex::Common::Json
