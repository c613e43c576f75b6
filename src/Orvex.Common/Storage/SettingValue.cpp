/*
 * Renders a value as log text through its JSON form; a JSON string is parsed back to shed its
 * quotes and escapes.
 */
#include "Orvex.Common/Storage/SettingValue.h"

namespace Orvex::Common::Storage {

std::string ISettingValue::ToString() const {
    try {
        const auto json = SerializeJson(*this, {.EnumsAsNames = true, .OmitNulls = true});
        return json.starts_with('"') ? DeserializeJson<std::string>(json) : json;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace Orvex::Common::Storage
