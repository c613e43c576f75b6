#pragma once

#include "host/Shell/IScreen.h"

#include <memory>

namespace Orvex::Host {

/// A blank window on the X display that $DISPLAY names; null when there is no such display.
std::unique_ptr<IScreen> OpenXlibScreen(const char* title);

} // namespace Orvex::Host
