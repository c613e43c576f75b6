#pragma once

#include "base/Files.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace Orvex::Testing {

/// A real server on loopback that takes one request a connection, one connection at a time.
class HttpServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        /// Such as "POST /ingest HTTP/1.1".
        std::string Line;
        /// By their names in lower case.
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    struct Response {
        int StatusCode = 200;
        std::string Body;
    };

    /// `respond` runs on the server's thread.
    HttpServer(Scheme scheme, std::function<Response(const Request&)> respond);
    ~HttpServer();

    /// host:port
    const std::string& Address() const { return _address; }

    /// The certificate that the server made for itself, which nobody trusts unless told to.
    std::filesystem::path CertificateFile() const { return _folder.Path() / "certificate.pem"; }

    std::vector<Request> Requests() const;

private:
    void _serve(const FileDescriptor& connection);

    TemporaryFolder _folder;
    std::function<Response(const Request&)> _respond;
    std::shared_ptr<ssl_ctx_st> _tls;
    FileDescriptor _listener;
    std::string _address;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::jthread _thread;
};

} // namespace Orvex::Testing
