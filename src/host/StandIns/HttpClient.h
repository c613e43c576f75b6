#pragma once

#include "platform/Http.h"

#include <memory>

namespace Orvex::Host {

/// Posts through libcurl, which is loaded at the first post: linking it would slow every start, and most processes
/// never post. $SSL_CERT_FILE names a trust file in place of the system's.
std::shared_ptr<Platform::IHttpClient> CreateHttpClient();

} // namespace Orvex::Host
