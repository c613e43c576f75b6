#pragma once

#include "base/Bytes.h"
#include "platform/ValueSet.h"

#include <string>

// Values as the commands show them to a person. `margin` starts every line but the first.
namespace Orvex::Host {

/// The length, then the bytes in hexadecimal.
std::string ReadableImage(ByteSpan image, const std::string& margin);

/// JSON indented, a spatial format by its name, and anything else as it is.
std::string ReadableText(const std::string& text, const std::string& margin);

/// One "Key: value" after the other, each ending its line.
std::string ReadableMessage(const Platform::ValueSet& message);

} // namespace Orvex::Host
