#pragma once

#include "base/Exception.h"
#include "base/Interface.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvex::Platform {

/// No answer came. The message never holds a credential.
using HttpRequestException = ExceptionKind<"HttpRequestException">;

/// What a request to an AWS service is signed with. It holds a secret, so it is never logged.
struct AwsSigning {
    std::string Region;
    std::string Service;
    std::string AccessKey;
    std::string SecretAccessKey;
};

struct HttpRequest {
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::optional<AwsSigning> Signing;
};

struct HttpResponse {
    int StatusCode = 0;
    std::string Body;
};

class IHttpClient : public Interface {
public:
    /// Posts over a connection of its own. Certificates are verified, and redirections are not followed.
    virtual HttpResponse PostAsync(const HttpRequest& request) = 0;
};

} // namespace Orvex::Platform
