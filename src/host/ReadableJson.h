#pragma once

#include "base/JsonValue.h"

#include <string>

namespace Orvex::Host {

/// JSON as a person would lay it out: two spaces a level, and an array of plain values on one line. `margin` starts
/// every line but the first.
std::string ReadableJson(const JsonValue& value, const std::string& margin = {});

} // namespace Orvex::Host
