#pragma once

#include "platform/DeviceEnumeration.h"

#include <string_view>

namespace Orvex::Host {

/// Whether a record with these properties is one that the selector asks for. Raises `ArgumentException` unless it is
///
///     any  = all { "OR" all }
///     all  = term { "AND" term }
///     term = "(" any ")" | key ":=" value
///
/// A value that holds blanks or parentheses stands in double quotes. Values match in any letter case.
bool MatchesSelector(std::string_view selector, const Platform::DeviceProperties& properties);

} // namespace Orvex::Host
