/*
 * Serves HTTP or HTTPS on a loopback port, so that a client under test talks to a real socket. The
 * constructor prepares TLS if asked, listens, and starts one thread. For each connection that
 * thread reads a request, records it, calls respond and writes the answer before it accepts the
 * next. The mutex guards the record, which Requests copies for the test.
 */
#include "support/HttpServer.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <csignal>

namespace Orvex::Testing {
namespace {

template <auto Free, class T>
std::shared_ptr<T> Own(T* object) {
    return {&Require(object, "An object of OpenSSL"), Free};
}

std::shared_ptr<SSL_CTX> SelfSignedContext(const std::filesystem::path& certificateFile) {
    const auto key = Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const auto certificate = Own<X509_free>(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    // The times are seconds from now, so the certificate holds from an hour ago to an hour ahead,
    // and a clock that is slightly off does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    auto* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Clients reach the server by address and compare that with this entry; the common name "test"
    // would not match it.
    const auto address =
        Own<X509_EXTENSION_free>(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(certificate.get(), address.get(), -1);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes after them. Using the
    // certificate's own key makes it self-signed.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    PEM_write_bio_X509(Own<BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate.get());

    auto context = Own<SSL_CTX_free>(SSL_CTX_new(TLS_server_method()));
    // The context takes its own references to the certificate and the key, so the local owners may
    // go when this returns.
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

/// Empty at the end of the headers, and of the stream.
std::string ReadLine(BIO* stream) {
    std::string line;
    // Reading one byte at a time leaves whatever follows the line in the stream for the next read.
    for (char c = 0; BIO_read(stream, &c, 1) == 1 && c != '\n';) {
        line += c;
    }
    return std::string(Trim(line));
}

HttpServer::Request ReadRequest(BIO* stream) {
    HttpServer::Request request{ReadLine(stream)};
    for (auto line = ReadLine(stream); !line.empty(); line = ReadLine(stream)) {
        request.Headers[ToLower(line.substr(0, line.find(':')))] = Trim(line.substr(line.find(':') + 1));
    }
    // A missing or unreadable length means an empty body.
    request.Body.resize(ParseDigits<std::size_t>(request.Headers["content-length"]).value_or(0));
    for (std::size_t done = 0, count = 0; done < request.Body.size(); done += count) {
        // A stream that ends inside the body gives an empty request, which _serve drops.
        if (BIO_read_ex(stream, &request.Body[done], request.Body.size() - done, &count) != 1) {
            return {};
        }
    }
    return request;
}

} // namespace

HttpServer::HttpServer(Scheme scheme, std::function<Response(const Request&)> respond)
    : _respond(std::move(respond)),
      _tls(scheme == Scheme::Https ? SelfSignedContext(CertificateFile()) : nullptr),
      _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Without this, writing to a client that has hung up could end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    // The port stays 0, so the system picks a free one, and getsockname below writes it back into
    // this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(_listener.Get(), generic, size) != 0 || ::listen(_listener.Get(), 16) != 0 ||
        ::getsockname(_listener.Get(), generic, &size) != 0) {
        throw IOException("Could not listen on loopback");
    }
    _address = Format("127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::jthread([this] {
        while (const auto connection = FileDescriptor(::accept4(_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC))) {
            _serve(connection);
        }
    });
}

// The shutdown makes the waiting accept fail, which ends the loop. _thread is the last member, so
// it is joined before the listener and the other members it uses are destroyed.
HttpServer::~HttpServer() {
    ::shutdown(_listener.Get(), SHUT_RDWR);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpServer::_serve(const FileDescriptor& connection) {
    // The descriptor belongs to the connection, so freeing the BIO must not close it as well.
    BIO* socket = BIO_new_socket(connection.Get(), BIO_NOCLOSE);
    const auto stream = Own<BIO_free_all>(_tls ? BIO_push(BIO_new_ssl(_tls.get(), 0), socket) : socket);
    const auto request = ReadRequest(stream.get());
    // A client that hangs up early or refuses the certificate leaves no request line, so nothing
    // is recorded or answered.
    if (request.Line.empty()) {
        return;
    }
    {
        // Recording comes before the answer, so a client that has its answer will find the request
        // in Requests. The lock ends before respond runs, so respond may call Requests itself.
        const std::lock_guard lock(_mutex);
        _requests.push_back(request);
    }
    const auto [statusCode, body] = _respond(request);
    BIO_puts(stream.get(),
             Format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", statusCode, body.size(), body)
                 .c_str());
}

} // namespace Orvex::Testing
